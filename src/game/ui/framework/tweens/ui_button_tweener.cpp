/*
 * Scales a target down on press and back on release. The target is the control's own object,
 * another one that was set, or a layer made on waking that takes over the image and the children.
 * With a layer, the original image stays behind, clear, to receive the touches.
 */
#include "game/ui/framework/tweens/ui_button_tweener.h"

#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/image.h"

namespace tide {

namespace {

void CloneImage(SceneObject& layer, const Image& original) {
  Image& copy = *layer.AddOrGetComponent<Image>();
  // Touches must keep reaching the original image, which does not shrink.
  copy.raycastTarget = false;
  copy.material = original.material;
  copy.SetSprite(original.sprite());
  copy.SetColor(original.color());
  copy.SetType(original.type());
  copy.SetBorderScale(original.borderScale());
  copy.SetFillCenter(original.fillCenter());
  copy.SetFillMethod(original.fillMethod());
  copy.SetFillOrigin(original.fillOrigin());
  copy.SetFillAmount(original.fillAmount());
  copy.SetFillClockwise(original.fillClockwise());
  copy.SetPreserveAspect(original.preserveAspect());
}

}  // namespace

REFLECT(UIButtonTweener) {
  FIELD(downSizeValue);
  FIELD(target);
  FIELD(createImageLayer);
}

void UIButtonTweener::OnWake() {
  if (!target) target = object();
  if (createImageLayer) CreateImageLayer();
}

void UIButtonTweener::OnFirstFrame() {
  const Handle<Selectable> control = GetComponent<Selectable>();
  // Read once, on the first frame: a control that is missing or not interactable by then switches
  // the tweener off.
  SetEnabled(control && control->interactable());
}

void UIButtonTweener::OnDisable() {
  // Disabled under the finger, it would never hear of the release.
  if (target && target->localScale() == Vec3::one * downSizeValue) target->SetLocalScale(Vec3::one);
}

void UIButtonTweener::CreateImageLayer() {
  if (!target) target = object();
  const Handle<Image> image = target->GetComponent<Image>();
  if (!image) return;
  // Listed before the layer exists, because the layer may become a child of the same object and
  // would then be moved into itself.
  const List<Handle<SceneObject>> parts = target->children();
  target = SceneObject::Create("ButtonTweenLayer", object());
  const Handle<RectTransform> rect = target->AddComponent<RectTransform>();
  // Anchors at the corners with no offsets make the layer fill its parent.
  rect->SetAnchors(Vec2::zero, Vec2::one);
  rect->SetOffsets(Vec2::zero, Vec2::zero);
  CloneImage(*target, *image);
  // Cleared only after the copy, which would otherwise take over the clear colour.
  image->SetColor(Color::clear);
  for (Handle<SceneObject> part : parts) part->SetParent(target);
  // A copy of the object has the layer already.
  createImageLayer = false;
}

}  // namespace tide
