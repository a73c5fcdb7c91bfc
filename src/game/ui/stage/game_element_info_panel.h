#pragma once

#include "engine/tween/tween.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class IconArrayCell;
class IconCell;
class Image;
class Sprite;
class UICell;

/// Lies over the other panels: the tooltip of a held element, and the icons that fly between inventories.
class GameElementInfoPanel : public UIPanel {
  REFLECTED(GameElementInfoPanel, UIPanel)

 public:
  using PositionFunction = std::function<Vec3()>;

  /// The tooltip with a description, and the one without.
  Handle<IconArrayCell> infoCell;
  Vec2 infoOffset;
  Handle<IconCell> nameCell;
  Vec2 nameOffset;
  Handle<Image> transferAnimationImage;
  Ease transferAnimationMoveInEase = Ease::OutQuad;
  Ease transferAnimationScaleUpEase = Ease::OutQuad;
  Ease transferAnimationMoveOutEase = Ease::InQuad;
  Ease transferAnimationScaleDownEase = Ease::InQuad;

  bool infoShown() const { return infoShown_; }
  /// `pos` is in canvas units from the lower left corner.
  void ShowInfo(const std::string& title, Ref<Sprite> icon, const std::string& desc, Vec2 pos);
  void HideInfo();
  /// `getPosition` is asked halfway, and takes the place of `to` for a target that moves.
  void PlayTransferAnimation(Vec3 from, Vec3 to, Ref<Sprite> icon, int qty, float time,
                             PositionFunction getPosition = nullptr);

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnTouch(Handle<SceneObject> target, Vec2 point, UIInteractEventType type);
  void KeepOnScreen(Handle<RectTransform> rect, Vec2 pos, Vec2 offset) const;
  Handle<Image> TakeFlyingIcon();
  void Land(Handle<Image> image, Vec3 destination, float time);

  Handle<UICell> lastCell_;
  bool infoShown_ = false;
  List<Handle<Image>> freeImage_;
};

}  // namespace tide
