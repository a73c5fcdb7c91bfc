/*
 * Fits rectangles to the part of the screen that the device leaves free. The base class handles
 * the events and the conversion from pixels to canvas units, and the two subclasses either set the
 * edges or add to the size. Each records the rectangle's state before changing it, and every
 * screen event first restores that state and then applies the adjustment anew.
 */
#include "game/ui/framework/layout/safe_area.h"

#include "engine/ui/canvas.h"
#include "game/core/quality/device_orientation_listener.h"

namespace tide {

namespace {

Vec2 ScreenSize() { return Vec2(Screen::width(), Screen::height()); }

}  // namespace

REFLECT(SafeAreaHelper) {
  FIELD(minimumSafeArea);
  FIELD(target);
  METHOD(ApplySafeArea);
  METHOD(LogRectTransform);
}

Rect SafeAreaHelper::GetSafeArea() {
  const Rect area = Screen::safeArea();
  // A NaN in one component makes the whole sum NaN, so a single test covers all four. The full
  // screen then serves as the safe area.
  return std::isnan(area.x + area.y + area.width + area.height) ? Rect::MinMax(Vec2::zero, ScreenSize()) : area;
}

Handle<Canvas> SafeAreaHelper::GetCanvas(Handle<SceneObject> transform) {
  return transform->GetComponentInParent<Canvas>();
}

Handle<RectTransform> SafeAreaHelper::Target() const { return target ? target : GetComponent<RectTransform>(); }

Vec2 SafeAreaHelper::CanvasUnitsPerPixel() const {
  const Handle<Canvas> holder = GetCanvas(Target()->object());
  // The screen may have changed since the canvas last fitted itself to it.
  if (const Handle<Canvas> root = holder->rootCanvas()) root->FitToScreen();
  // A canvas 1920 units wide on a screen of 960 pixels gives 2 units per pixel.
  const Vec2 canvas = holder->rectTransform()->size();
  return {canvas.x / ScreenSize().x, canvas.y / ScreenSize().y};
}

void SafeAreaHelper::OnFirstFrame() {
  ApplySafeArea();
  DeviceOrientationListener::Instance()->DeviceOrientationChanged.Add(this, &Self::OnDeviceOrientationChanged);
  // A window that is resized, or a screen that reports a new safe area, moves the edges as a turn does.
  Screen::Changed().Add(this, &Self::OnDeviceOrientationChanged);
}

void SafeAreaHelper::OnTeardown() {
  Screen::Changed().RemoveAll(this);
  // The listener may already be gone when this object is torn down, and asking for its instance is
  // only done if it exists.
  if (DeviceOrientationListener::Exists())
    DeviceOrientationListener::Instance()->DeviceOrientationChanged.RemoveAll(this);
  Super::OnTeardown();
}

void SafeAreaHelper::OnDeviceOrientationChanged() {
  // Without this the adjustment would build on its own result: a size of 100 enlarged by 20 would
  // become 140 on the second event instead of 120 again.
  Revert();
  ApplySafeArea();
}

void SafeAreaHelper::LogRectTransform() {
  const RectTransform& rect = *Target();
  Log::Info("rect {} to {}, size {}, position {}, pivot {}, anchors {} to {}, offsets {} to {}", rect.rect().min(),
            rect.rect().max(), rect.sizeDelta(), rect.anchoredPosition(), rect.pivot(), rect.anchorMin(),
            rect.anchorMax(), rect.offsetMin(), rect.offsetMax());
}

REFLECT(SafeAreaAdjuster) { FIELD(inverse); }

void SafeAreaAdjuster::ApplySafeArea() {
  Vec2 lower = GetSafeArea().min() * CanvasUnitsPerPixel();
  // Measured from the screen's upper right corner, so a margin on that side is negative.
  Vec2 upper = (GetSafeArea().max() - ScreenSize()) * CanvasUnitsPerPixel();
  if (minimumSafeArea) {
    lower = {std::max(lower.x, minimumNotchLeft), std::max(lower.y, minimumNotchBottom)};
    // The minimum of two negative offsets is the larger margin. On a 2000 by 1000 screen with one
    // unit per pixel and a safe area from x 100 to 1900 at full height, lower goes from (100, 0)
    // to (100, 60) and upper from (-100, 0) to (-100, -10).
    upper = {std::min(upper.x, -minimumNotchRight), std::min(upper.y, -minimumNotchTop)};
  }
  const RectTransform& rect = *Target();
  beforeApplied_ = Placement{rect.anchorMin(), rect.anchorMax(), rect.offsetMin(), rect.offsetMax()};
  // With the anchors on the parent's corners, the offsets are exactly the margins on each side.
  // Negating them pushes the edges out past the parent.
  Place({Vec2::zero, Vec2::one, inverse ? -lower : lower, inverse ? -upper : upper});
}

void SafeAreaAdjuster::Revert() {
  // Emptying the record makes a second call harmless, and a call before the first adjustment does
  // nothing.
  if (beforeApplied_) Place(*std::exchange(beforeApplied_, std::nullopt));
}

void SafeAreaAdjuster::Place(const Placement& placement) const {
  Target()->SetAnchors(placement.anchorMin, placement.anchorMax);
  Target()->SetOffsets(placement.offsetMin, placement.offsetMax);
}

REFLECT(SafeAreaUISizeAdjuster) {
  FIELD(width);
  FIELD(height);
}

void SafeAreaUISizeAdjuster::ApplySafeArea() {
  // Adds up both sides of each axis: on a 2000 pixel wide screen with 1800 safe, 200 pixels are
  // converted to canvas units.
  const Vec2 unsafe = (ScreenSize() - GetSafeArea().size()) * CanvasUnitsPerPixel();
  beforeApplied_ = Target()->sizeDelta();
  Target()->SetSizeDelta(*beforeApplied_ + Vec2(width ? unsafe.x : 0, height ? unsafe.y : 0));
}

void SafeAreaUISizeAdjuster::Revert() {
  if (beforeApplied_) Target()->SetSizeDelta(*std::exchange(beforeApplied_, std::nullopt));
}

}  // namespace tide
