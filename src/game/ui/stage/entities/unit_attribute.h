#pragma once

#include "game/ui/framework/attributes/attribute_view.h"
#include "game/ui/framework/attributes/ui_attribute.h"

namespace tide {

class Entity;
struct EntityStatModifierChangedEventArgs;
template <class T>
struct PropertyChangingExtendedEventArgs;

/// An entity's hit points, attack, speed and range, kept current while it is shown.
class UnitAttribute : public UIAttribute {
  REFLECTED(UnitAttribute, UIAttribute)

 public:
  void SetUnitAttribute(Handle<Entity> entity);
  void RetainEventListener(Handle<Entity> entity);
  void ReleaseEventListener(Handle<Entity> entity);

 private:
  void OnHitPointChanged(Object& sender, const PropertyChangingExtendedEventArgs<float>& args);
  void OnStatModifierChanged(Entity& sender, const EntityStatModifierChangedEventArgs& args);
};

/// The same rows on an icon view: an icon and a value each.
class UnitAttributeView : public IconAttributeView {
  REFLECTED(UnitAttributeView, IconAttributeView)

 public:
  void SetUnitAttribute(Handle<Entity> entity);
  void RetainEventListener(Handle<Entity> entity);
  void ReleaseEventListener(Handle<Entity> entity);

 private:
  void OnHitPointChanged(Object& sender, const PropertyChangingExtendedEventArgs<float>& args);
  void OnStatModifierChanged(Entity& sender, const EntityStatModifierChangedEventArgs& args);
};

}  // namespace tide
