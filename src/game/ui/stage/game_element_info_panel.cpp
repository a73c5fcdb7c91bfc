/*
 * Listens to touches on all panels, shows a tooltip on a long press and hides it on release.
 * ShowInfo picks one of two cells and remembers it in lastCell_, which is how HideInfo knows what
 * to switch off. Separately, icons fly in two halves, first to a peak and then through Land to the
 * target, and return to freeImage_ for the next flight.
 */
#include "game/ui/stage/game_element_info_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "game/ui/framework/attributes/game_element_info.h"
#include "game/ui/framework/cells/icon_array_cell.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/panels/ui_panel_manager.h"

namespace tide {
namespace {

constexpr float kTopMargin = 200;
constexpr float kScaleAtPeak = 1.5f;

}  // namespace

REFLECT(GameElementInfoPanel) {
  FIELD(infoCell);
  FIELD(infoOffset);
  FIELD(nameCell);
  FIELD(nameOffset);
  FIELD(transferAnimationImage);
  FIELD(transferAnimationMoveInEase);
  FIELD(transferAnimationScaleUpEase);
  FIELD(transferAnimationMoveOutEase);
  FIELD(transferAnimationScaleDownEase);
}

void GameElementInfoPanel::OnWake() {
  Super::OnWake();
  UIPanelManager::Instance()->OnUIPanelTouch.Add(this, &Self::OnTouch);
  for (Handle<UICell> cell : List<Handle<UICell>>{infoCell, nameCell}) {
    // Both cells are prepared once and kept inactive until ShowInfo needs one.
    cell->Initialize(nullptr, 0);
    cell->object()->SetActive(false);
  }
}

void GameElementInfoPanel::OnTeardown() {
  if (UIPanelManager::Exists()) UIPanelManager::Instance()->OnUIPanelTouch.RemoveAll(this);
  Super::OnTeardown();
}

void GameElementInfoPanel::OnTouch(Handle<SceneObject> target, Vec2 point, UIInteractEventType type) {
  // Any release hides the tooltip, even when the finger has moved to another element or to none.
  if (type == UIInteractEventType::Released) return HideInfo();
  if (type != UIInteractEventType::LongPressed || !target) return;
  const Handle<GameElementInfo> info = target->GetComponent<GameElementInfo>();
  // A description alone is not enough; a title or an icon is needed as well.
  if (info && (!info->titleKey.empty() || info->iconSprite)) {
    ShowInfo(info->titleKey, info->iconSprite, info->descKey, point);
  }
}

void GameElementInfoPanel::ShowInfo(const std::string& title, Ref<Sprite> icon, const std::string& desc, Vec2 pos) {
  // Must come before lastCell_ changes, or the other cell would stay visible beside the new one.
  HideInfo();
  if (desc.empty()) {
    nameCell->Set(icon, title);
    if (nameCell->iconImage) nameCell->iconImage->object()->SetActive(icon != nullptr);
    lastCell_ = nameCell;
  } else {
    infoCell->SetTexts({title, desc});
    infoCell->SetIcon(icon, 0);
    // Without an icon its place closes up, rather than leaving a blank before the texts.
    if (const Handle<Image> iconImage = infoCell->GetIcon(0)) iconImage->object()->SetActive(icon != nullptr);
    lastCell_ = infoCell;
  }
  lastCell_->object()->SetActive(true);
  KeepOnScreen(lastCell_->GetComponent<RectTransform>(), pos, desc.empty() ? nameOffset : infoOffset);
  infoShown_ = true;
  UIPanelManager::Instance()->MoveToTop(name());
}

void GameElementInfoPanel::HideInfo() {
  if (lastCell_) lastCell_->object()->SetActive(false);
}

void GameElementInfoPanel::KeepOnScreen(Handle<RectTransform> rect, Vec2 pos, Vec2 offset) const {
  // The texts have just changed, so the layout is rebuilt first; otherwise the size used below
  // could be that of the previous texts.
  Layout::RebuildNow(rect);
  const Vec2 canvas = PanelCanvas()->rectTransform()->size();
  const bool toTheLeft = pos.x > canvas.x * 0.5f;
  // Above the finger, which would hide it below, while the tip and the top bar's margin fit over the point.
  const bool below = pos.y >= canvas.y - rect->size().y - kTopMargin;
  // The pivot goes to the corner nearest the finger, so the tip grows away from it. On a 1920 by
  // 1080 canvas with a tip 300 high, the limit is 1080 - 300 - 200 = 580: a touch at (1000, 600)
  // puts the tip to the left and below.
  rect->SetPivot({toTheLeft ? 1.0f : 0.0f, below ? 1.0f : 0.0f});
  rect->SetAnchoredPosition(pos + Vec2{toTheLeft ? -offset.x : offset.x, below ? -offset.y : offset.y});
}

Handle<Image> GameElementInfoPanel::TakeFlyingIcon() {
  // The list only holds icons that have landed, so one still in flight is never taken; a new one
  // is made when none is free.
  if (freeImage_.empty()) return Instantiate(transferAnimationImage, ContentTransform()->object());
  const Handle<Image> image = freeImage_.back();
  freeImage_.pop_back();
  return image;
}

void GameElementInfoPanel::PlayTransferAnimation(Vec3 from, Vec3 to, Ref<Sprite> icon, int, float time,
                                                 PositionFunction getPosition) {
  const Handle<Image> image = TakeFlyingIcon();
  image->SetSprite(icon);
  image->object()->SetActive(true);
  image->object()->SetPosition(from);

  // Halfway across and level with the higher end: from (0, 100) to (400, 300) the peak is (200,
  // 300).
  const Vec3 peak{(from.x + to.x) / 2, std::max(from.y, to.y), from.z};
  Tweens::Scale(image->object(), kScaleAtPeak, time / 2).SetEase(transferAnimationScaleUpEase);
  // Each half takes half the time, so a flight of 0.6 seconds rises for 0.3 and lands after
  // another 0.3.
  Tweens::Move(image->object(), peak, time / 2)
      .SetEase(transferAnimationMoveInEase)
      .OnComplete({this, [=, this] { Land(image, getPosition ? getPosition() : to, time / 2); }});
  UIPanelManager::Instance()->MoveToTop(name());
}

void GameElementInfoPanel::Land(Handle<Image> image, Vec3 destination, float time) {
  const Action<> putAway(this, [this, image] {
    image->object()->SetActive(false);
    freeImage_.Add(image);
  });
  // Brings the icon back from the peak's scale to 1, which is also the size it has when it is
  // reused.
  Tweens::Scale(image->object(), 1.0f, time).SetEase(transferAnimationScaleDownEase);
  Tweens::Move(image->object(), destination, time).SetEase(transferAnimationMoveOutEase).OnComplete(putAway);
}

}  // namespace tide
