#pragma once

#include "game/ui/framework/popups/ui_popup.h"
#include "game/ui/stage/entities/entity_popup_info.h"

namespace tide {

class Button;
class GraphicSizeSwitch;
class Image;
class SelectionManager;
struct EntityDisappearEventArgs;
struct EntitySelectionEventArgs;

/// The base of every popup about one entity of the stage: its icon, which centres the camera on it, and closing
/// when the entity disappears or, if so set, is deselected.
class EntityPopup : public UIPopup {
  REFLECTED(EntityPopup, UIPopup)

 public:
  Action<> onDoubleTapEntity;
  /// May be none, and then no icon is chosen.
  Handle<Image> iconImage;
  /// Option 1 frames a hero's portrait.
  Handle<GraphicSizeSwitch> iconSizeSwitch;
  Handle<Button> entityButton;
  bool ListenerToEntityDoubleTapped = false;
  bool ListenerToEntityDeselected = false;

  virtual Handle<Entity> TargetEntity() const { return targetEntity_; }
  void HandlePopupInfo(Ref<PopupInfo> info) override;
  /// The back key passes on to the next handler.
  bool HandleBackButtonClose() override { return false; }
  virtual void SetEntity(Handle<Entity> entity);
  virtual void HandleOnClickEntityButton();
  virtual void Entity_EntityDisappearing(Entity& sender, const EntityDisappearEventArgs& args);
  /// The grey look of a corpse's icon.
  void SetCorpseIconEffect(bool on);

 protected:
  void AddListener() override;
  void RemoveListener() override;

  Handle<Entity> targetEntity_;

 private:
  void OnEntityDoubleTapped(SelectionManager& sender, const EntitySelectionEventArgs& args);
  void OnEntityDeselected(SelectionManager& sender, const EntitySelectionEventArgs& args);
  void ListenToDisappearing(Handle<Entity> entity);

  /// The entity whose disappearance is heard, which a refill for another entity lets go of first.
  Handle<Entity> listenedEntity_;
};

}  // namespace tide
