#pragma once

#include "game/ui/framework/attributes/attribute_view.h"
#include "game/ui/framework/attributes/ui_attribute.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

class Entity;
class Unit;
class AttackerComponent;
struct EntityStatModifierChangedEventArgs;
template <class T>
struct PropertyChangingExtendedEventArgs;

/// A hero's attributes in a stage, kept current while its screen is open. The screen picks which and in what
/// order; it releases the previous hero before it follows another one, and when it closes.
class CharAttribute : public UIAttribute {
  REFLECTED(CharAttribute, UIAttribute)

 public:
  using CharAttributeIndex = UIResourceManager::CharAttributeIndex;

  List<CharAttributeIndex> showAttribute;
  Map<CharAttributeIndex, int> showAttributeLookup;

  void SetChatAttribute(Unit& unit);
  void SetAttribute(CharAttributeIndex index, int row, Unit& unit);
  void RetainEventListener(Unit& unit);
  void ReleaseEventListener(Unit& unit);

  void UpdateHitPoint(Object& sender, const PropertyChangingExtendedEventArgs<float>& e);
  void UpdateWeapon(Object& sender, const PropertyChangingExtendedEventArgs<Handle<AttackerComponent>>& e);
  void UpdateUpkeep(Object& sender, const PropertyChangingExtendedEventArgs<float>& e);
  void Unit_EntityStatModifierChanged(Entity& entity, const EntityStatModifierChangedEventArgs& e);

 private:
  void SetUpkeepValue(float upkeep);

  Handle<Unit> unit_;
};

/// The same list on the icon-only view. No screen uses it.
class CharAttributeView : public IconAttributeView {
  REFLECTED(CharAttributeView, IconAttributeView)

 public:
  using CharAttributeIndex = UIResourceManager::CharAttributeIndex;

  List<CharAttributeIndex> showAttribute;
  Map<CharAttributeIndex, int> showAttributeLookup;

  void SetChatAttribute(Unit& unit);
  void SetAttribute(CharAttributeIndex index, int row, Unit& unit);
  void RetainEventListener(Unit& unit);
  void ReleaseEventListener(Unit& unit);

  void UpdateHitPoint(Object& sender, const PropertyChangingExtendedEventArgs<float>& e);
  void UpdateWeapon(Object& sender, const PropertyChangingExtendedEventArgs<Handle<AttackerComponent>>& e);
  void UpdateUpkeep(Object& sender, const PropertyChangingExtendedEventArgs<float>& e);
  void Unit_EntityStatModifierChanged(Entity& entity, const EntityStatModifierChangedEventArgs& e);

 private:
  void SetUpkeepValue(float upkeep);

  Handle<Unit> unit_;
};

}  // namespace tide
