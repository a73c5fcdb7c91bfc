#pragma once

#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class Camera;
class Image;
class RawImage;
class InventoryCellContainer;
class Sprite;
class SurvivalActorBehaviour;
class Text;
class UISkillValueBar;

class PlayerInfoPopupInfo : public PopupInfo {
 public:
  Handle<SurvivalActorBehaviour> survivalActor;
};

/// A hero's card: model, tool, skills, and every stack carried, of which a tapped weapon or tool is equipped.
class PlayerInfoPopup : public UIPopup {
  REFLECTED(PlayerInfoPopup, UIPopup)

 public:
  Handle<InventoryCellContainer> inventory;
  /// The card's title, which names the hero.
  Handle<Text> charNameText;
  Handle<Image> toolIconImage;
  Handle<UISkillValueBar> gatheringValue;
  Handle<UISkillValueBar> craftingValue;
  Handle<UISkillValueBar> combatValue;
  Handle<SceneObject> charModelContainer;
  /// Looks at the model under the container, far from the island, and draws it into the picture.
  Handle<Camera> charModelCamera;
  Handle<RawImage> charModelImage;

  Ref<Sprite> ToolIcon() const;
  /// The image shows only with a sprite.
  void SetToolIcon(const Ref<Sprite>& sprite);
  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void SetupActorInfo(Handle<SurvivalActorBehaviour> survivalActor);

 protected:
  /// The model's camera draws only while the card shows.
  void HandleOnVisibilityChanged() override;

 private:
  void OnInventoryCellClicked(int cellIndex, int buttonIndex);
  void ShowModel(SurvivalActorBehaviour& survivalActor);

  Handle<SceneObject> playerModelGO_;
  Handle<SurvivalActorBehaviour> actorBehaviour_;
};

}  // namespace tide
