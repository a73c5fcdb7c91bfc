/*
 * Fits root canvases to the screen and turns a canvas that gains another above it into a layer
 * filling that one. Waking and changes of parent decide `root_`, on which FitToScreen depends. The
 * scale, from an enabled CanvasScaler or else 1, is stored in the root's transform, where
 * scaleFactor reads it back.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_system.h"

namespace tide {

REFLECT(Canvas) {
  FIELD(renderMode);
  FIELD(worldCamera);
  FIELD(planeDistance);
  FIELD(sortingOrder);
  FIELD(overrideSorting);
}

bool Canvas::isRootCanvas() const {
  const Handle<SceneObject> parent = object()->parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Handle<Canvas> Canvas::rootCanvas() const { return object()->GetComponentsInParent<Canvas>().back(); }

float Canvas::scaleFactor() const { return rootCanvas()->object()->lossyScale().x; }

void Canvas::OnWake() {
  rectTransform()->roles.canvas = this;
  OnParentChanged();
}

void Canvas::OnParentChanged() {
  const bool wasRoot = root_;
  root_ = isRootCanvas();
  // AddRoot ignores repeats. A canvas that stops being a root is not removed here but by the next
  // FitCanvases.
  if (root_) RunState<CanvasSystem>().AddRoot(*this);
  if (wasRoot && !root_) {
    // It no longer scales itself: it fills the canvas that it has joined.
    object()->SetLocalScale(Vec3::one);
    rectTransform()->SetAnchors(Vec2::zero, Vec2::one);
    rectTransform()->SetOffsets(Vec2::zero, Vec2::zero);
  }
  FitToScreen();
}

void Canvas::FitToScreen() {
  if (!root_ || renderMode == CanvasRenderMode::World) return;
  const Vec2 screen(Screen::width(), Screen::height());
  const Handle<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  const float scale = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1;
  // Written as a negation so that NaN is turned away along with zero and negative scales, before
  // the division below.
  if (!(scale > 0)) return;

  RectTransform& rect = *rectTransform();
  const Vec2 middle{0.5f, 0.5f};
  rect.SetAnchors(middle, middle);
  rect.SetPivot(middle);
  // At 2560 x 1440 and scale 4/3 the canvas is 1920 x 1080 units, which the scale brings back to
  // the full screen.
  rect.SetSizeDelta(screen / scale);
  const Vec3 centre{screen.x / 2, screen.y / 2, 0};
  if (object()->localScale() != Vec3::one * scale) object()->SetLocalScale(Vec3::one * scale);
  if (!Approximately(position(), centre)) object()->SetPosition(centre);
}

REFLECT(CanvasScaler) {
  FIELD(referenceResolution);
  FIELD(screenMatchMode);
  FIELD(matchWidthOrHeight);
  FIELD(referencePixelsPerUnit);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  const float byWidth = screenSize.x / referenceResolution.x, byHeight = screenSize.y / referenceResolution.y;
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
  // Blends by ratio, not by sum: if the width is 2 times the reference and the height 1 times, a
  // match of 0.5 gives about 1.41. Expand would give 1.
  return std::pow(byWidth, 1 - matchWidthOrHeight) * std::pow(byHeight, matchWidthOrHeight);
}

REFLECT(CanvasGroup) {
  FIELD(alpha);
  FIELD(interactable);
  FIELD(blocksRaycasts);
}

REFLECT(SafeAreaFitter) {}

void SafeAreaFitter::OnEnable() {
  Screen::Changed().Add(this, &SafeAreaFitter::Fit);
  Fit();
}

void SafeAreaFitter::OnDisable() { Screen::Changed().RemoveAll(this); }

void SafeAreaFitter::Fit() {
  // Turns pixels into shares of the screen: a safe area from 100 to 2000 on a height of 2000
  // anchors from 0.05 to 1.
  const Vec2 perPixel(1.0f / Screen::width(), 1.0f / Screen::height());
  rectTransform()->SetAnchors(Screen::safeArea().min() * perPixel, Screen::safeArea().max() * perPixel);
}

}  // namespace tide
