#pragma once

#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class Button;
class Entity;
class GraphicSwitch;
class Image;
struct EntityDisappearEventArgs;

/// The base of every popup about one entity of the stage: it shows the entity's icon and closes when the entity
/// disappears.
class EntityPopup : public UIPopup {
  REFLECTED(EntityPopup, UIPopup)

 public:
  Handle<Image> iconImage;
  Handle<GraphicSwitch> iconSizeSwitch;
  Handle<Button> entityButton;

  Handle<Entity> TargetEntity() const { return targetEntity_; }
  void HandlePopupInfo(Ref<PopupInfo> info) override;
  virtual void SetEntity(Handle<Entity> entity);

 protected:
  void RemoveListener() override;

  Handle<Entity> targetEntity_;

 private:
  void Entity_EntityDisappearing(Entity& entity, const EntityDisappearEventArgs& e);

  /// The entity whose disappearance is followed.
  Handle<Entity> followedEntity_;
};

}  // namespace tide
