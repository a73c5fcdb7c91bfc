/*
 * Runs the tutorial's overlay, from the hole in the mask to the icon and the hints. Init has to
 * run first, because it records the default size, position and sprite that later calls restore. A
 * step then shows what it needs through the setters, and Clear hides it again. SetPressIcon must
 * come before SetHintText when the hint belongs beside the icon, since the hint reads the icon's
 * state and position.
 */
#include "game/stage/tutorial/tutorial_ui.h"

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "game/core/geometry/collider_extensions.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/stage/tutorial/tutorial_action_params.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/world/entity/entity.h"

namespace tide {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr float kScreenEdgeGap = 50;

struct Extent {
  Vec2 center;
  Vec2 size;
};

// An interface object is in screen coordinates already, so its position needs no camera; all else
// is projected through the main camera.
Extent ScreenExtentOf(const SceneObject& target) {
  if (const RectTransform* rect = RectTransform::Of(target))
    return {target.position().xy() + (kMiddle - rect->pivot()) * rect->sizeDelta() / 2, rect->size()};

  const Camera& camera = *StageSharedObjects::instance()->mainCam;
  const Handle<Entity> entity = target.GetComponent<Entity>();
  // A bare place has no size, so PlacePressIcon adds no offset and the icon lands on the point
  // itself, whatever the alignment and margin.
  if (!entity) return {camera.WorldToScreenPoint(target.position()).xy(), Vec2::zero};
  const float radius = GetRadius(entity->entityCollider());
  const Vec2 center = camera.WorldToScreenPoint(entity->position()).xy();
  const Vec2 reach = camera.WorldToScreenPoint(entity->position() + Vec3(radius, radius, 0)).xy() - center;
  return {center, Vec2::one * std::max(reach.x, reach.y)};
}

/// From the middle of a unit square to the anchor; y is up.
Vec2 DirectionOf(TextAnchor anchor) {
  if (!IsDefinedEnum(anchor)) return Vec2::zero;
  // The share counts down from the top, hence the flipped y: a share of (1, 0) becomes (0.5, 0.5),
  // the upper right corner.
  const Vec2 share = SpareRoomBefore(anchor);
  return {share.x - kMiddle.x, kMiddle.y - share.y};
}

// The icon points down at angle 0, so at 90 it stands on the left and points right. A corner
// borrows the angle of a neighbouring side. The middle has no side and gives no angle, and
// SetPressIcon then keeps the former rotation.
std::optional<float> PressIconAngle(TextAnchor side) {
  using enum TextAnchor;
  switch (side) {
    case UpperCenter:
    case UpperRight: return 0;
    case UpperLeft:
    case MiddleLeft: return 90;
    case LowerLeft:
    case LowerCenter: return 180;
    case MiddleRight:
    case LowerRight: return 270;
    default: return std::nullopt;
  }
}

// Swaps left and right for the four corners only; other anchors come back as they were.
TextAnchor MirrorCorner(TextAnchor anchor) {
  using enum TextAnchor;
  switch (anchor) {
    case UpperLeft: return UpperRight;
    case UpperRight: return UpperLeft;
    case LowerLeft: return LowerRight;
    case LowerRight: return LowerLeft;
    default: return anchor;
  }
}

}  // namespace

REFLECT(TutorialUI) {
  FIELD(hintTextGOs);
  FIELD(hintTexts);
  FIELD(content);
  FIELD(defaultButton);
  FIELD(maskImage);
  FIELD(unmaskImage);
  FIELD(unmaskMargin);
  FIELD(pressIcon);
  FIELD(pressIconMargin);
  FIELD(helpPageImage);
  FIELD(raycastBlocker);
  FIELD(tapAnywhere);
  FIELD(unmaskImageSprites);
}

Handle<Canvas> TutorialUI::SortAt(SceneObject& object, int sortingOrder) {
  const Handle<Canvas> layer = object.AddOrGetComponent<Canvas>();
  layer->overrideSorting = true;
  layer->sortingOrder = sortingOrder;
  return layer;
}

void TutorialUI::Init() {
  defaultButton->onClick.Add(this, [] { TutorialManager::Instance()->FinishCurrentTutorial(true); });
  if (!hintTextGOs.empty()) {
    // The first holder stands for them all: AlignHintToScreen gives its size and position to
    // whichever hint is shown.
    hintTextDefaultSize_ = hintTextGOs[0]->GetComponent<RectTransform>()->sizeDelta();
    hintTextDefaultPos_ = hintTextGOs[0]->position();
  }
  if (pressIcon) pressIconDefaultSprite_ = pressIcon->GetComponentInChildren<Image>(true)->sprite();
  SortAt(*maskImage->object(), TUTORIAL_MASK_SORTING_ORDER);
  SortAt(*content->parent(), TUTORIAL_CONTENT_SORTING_ORDER);
  // A template keeps its parts active, so that they have their places by now.
  Clear();
}

// reference_ and alignment_ survive for Refresh. OnLateFrame leaves a hidden icon alone, and
// entries in copies_ drop out once their objects are destroyed.
void TutorialUI::Clear() {
  active = false;
  DestroyContent();
  EnableDefaultButton(false);
  for (const Handle<SceneObject>& holder : hintTextGOs) holder->SetActive(false);
  unmaskImage->object()->SetActive(false);
  pressIcon->SetActive(false);
  SetMaskEnable(false);
  ClearHelpPage();
  tapAnywhere->SetActive(false);
}

void TutorialUI::SetMaskEnable(bool enable) { maskImage->object()->SetActive(enable); }

void TutorialUI::SetMask(Vec2 position, Vec2 size) {
  unmaskImage->object()->SetActive(true);
  unmaskImage->object()->SetPosition({position.x, position.y, 0});
  // With the default margin of 1.2, a target of 100 by 50 gets a hole of 120 by 60.
  unmaskImage->rectTransform()->SetSizeDelta(size * unmaskMargin);
}

void TutorialUI::SetUnmaskImage(int index, Quat rotation) {
  unmaskImage->SetSprite(unmaskImageSprites.ElementAtSafe(index));
  unmaskImage->object()->SetRotation(rotation);
}

void TutorialUI::SetHelpPage(Ref<Sprite> sprite) {
  helpPageImage->SetSprite(sprite);
  helpPageImage->SetType(ImageType::Simple);
  helpPageImage->SetPreserveAspect(true);
  helpPageImage->object()->SetActive(true);
}

void TutorialUI::ClearHelpPage() { helpPageImage->object()->SetActive(false); }

void TutorialUI::EnableDefaultButton(bool enable) { defaultButton->object()->SetActive(enable); }

void TutorialUI::DestroyContent() {
  for (const Handle<SceneObject>& child : content->children()) Destroy(child);
}

void TutorialUI::SetPressIcon(Handle<SceneObject> reference, TextAnchor alignment, float margin,
                              const std::string& anim, const std::string& image) {
  reference_ = reference;
  alignment_ = alignment;
  pressIconMargin = margin;
  pressIcon->SetActive(true);
  if (const std::optional<float> angle = PressIconAngle(alignment)) pressIcon->SetEulerAngles({0, 0, *angle});

  PlacePressIcon();
  pressIcon->SetAsLastSibling();

  if (const auto animator = pressIcon->GetComponentInChildren<Animator>(); animator && !anim.empty())
    animator->Play(anim);
  // With no image named the default sprite comes back, or the picture of an earlier step would
  // stay.
  pressIcon->GetComponentInChildren<Image>()->SetSprite(
      image.empty() ? pressIconDefaultSprite_ : AssetBundleManager::Instance()->LoadAsset<Sprite>(image));
}

// Needs a live reference_. Its position is remembered so that OnLateFrame can tell when the target
// has moved.
void TutorialUI::PlacePressIcon() {
  referencePosition_ = reference_->position();
  const Extent target = ScreenExtentOf(*reference_);
  const Handle<RectTransform> rect = pressIcon->GetComponent<RectTransform>();
  pressIcon->SetPosition({target.center.x, target.center.y, 0});
  // Half the size leads from the middle to the edge, and the margin goes beyond it: for a target
  // of 100 by 60, upper right and margin 0.2, the icon moves by 60 and 36.
  rect->SetAnchoredPosition(rect->anchoredPosition() + DirectionOf(alignment_) * target.size * (1 + pressIconMargin));
}

void TutorialUI::OnLateFrame() {
  copies_.RemoveAll([](const Copy& each) { return !each.copy || !each.control; });
  for (const Copy& each : copies_) {
    if (each.copy->position() != each.control->position()) each.copy->SetPosition(each.control->position());
  }
  if (reference_ && pressIcon->activeSelf() && reference_->position() != referencePosition_) PlacePressIcon();
}

void TutorialUI::SetPressIconForDefaultButton(TextAnchor alignment, float margin, const std::string& anim,
                                              const std::string& image) {
  SetPressIcon(defaultButton->object(), alignment, margin, anim, image);
}

void TutorialUI::SetHintText(const std::string& text, TextAnchor alignment, int index, PositionType positionType,
                             Padding padding) {
  hintTextGOs[index]->SetActive(true);
  // A hidden icon gives no place to align to, so the hint falls back to the screen. With the icon
  // shown, any other position type leaves the holder where it was.
  if (positionType == PositionType::Screen || !pressIcon->activeSelf()) {
    AlignHintToScreen(index, alignment);
  } else if (positionType == PositionType::PressIcon) {
    AlignHintToPressIcon(index, alignment, padding);
  }
  hintTexts[index]->SetText(text);
  Layout::RebuildNow(hintTextGOs[index]->GetComponent<RectTransform>());
}

void TutorialUI::AlignHintToScreen(int index, TextAnchor alignment) {
  const Handle<LayoutGroup> holder = hintTextGOs[index]->GetComponent<LayoutGroup>();
  // Undoes the zero size and middle anchors that AlignHintToPressIcon may have left.
  holder->rectTransform()->SetSizeDelta(hintTextDefaultSize_);
  holder->rectTransform()->SetAnchors(Vec2::zero, Vec2::one);
  holder->object()->SetPosition(hintTextDefaultPos_);
  holder->SetChildAlignment(alignment);
  const float row = DirectionOf(alignment).y;
  // Only the top and bottom rows keep off the screen edge: an upper anchor gets 50 at the top, a
  // middle one gets nothing.
  holder->SetPadding({.top = row > 0 ? kScreenEdgeGap : 0, .bottom = row < 0 ? kScreenEdgeGap : 0});
  hintTexts[index]->SetAlignment(alignment);
}

void TutorialUI::AlignHintToPressIcon(int index, TextAnchor alignment, Padding padding) {
  const Handle<LayoutGroup> holder = hintTextGOs[index]->GetComponent<LayoutGroup>();
  // Zero size and equal anchors shrink the holder to a point, which then goes to where the icon is
  // at this moment.
  holder->rectTransform()->SetSizeDelta(Vec2::zero);
  holder->rectTransform()->SetAnchors(kMiddle, kMiddle);
  holder->object()->SetPosition(pressIcon->position());
  holder->SetChildAlignment(MirrorCorner(alignment));
  holder->SetPadding(padding);
}

}  // namespace tide
