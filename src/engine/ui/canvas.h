#pragma once

#include "engine/ui/ui_component.h"

namespace tide {

class Camera;

/// `Overlay` and `Camera` fill the screen, with world positions in pixels; `Camera` draws into its camera's picture.
/// `World` stands in the scene, is seen through the main camera over everything there, and takes no touches.
ENUM(CanvasRenderMode, Overlay, Camera, World);

/// The root of a tree of interface objects, which draw in the order of the hierarchy, or a layer within such a tree.
/// While it is disabled nothing below it draws or takes touches, but the objects stay active.
class Canvas : public UIComponent {
  REFLECTED(Canvas, UIComponent)

 public:
  CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
  Handle<Camera> worldCamera;
  float planeDistance = 100;
  /// Higher orders draw later and are touched first. A nested canvas has its own only with `overrideSorting`.
  int sortingOrder = 0;
  bool overrideSorting = false;

  bool isRootCanvas() const;
  Handle<Canvas> rootCanvas() const;
  /// Pixels for each unit of the canvas.
  float scaleFactor() const;
  /// Makes a root canvas fill the screen now, and not only with the next layout.
  void FitToScreen();

 protected:
  void OnWake() override;
  void OnEnable() override { FitToScreen(); }
  void OnParentChanged() override;

 private:
  friend class CanvasSystem;
  bool root_ = false;
};

/// `MatchWidthOrHeight` blends between the two; `Expand` never leaves less room than the reference has.
ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand);

/// Scales its root canvas so that a layout made for one resolution suits the screen.
class CanvasScaler : public UIComponent {
  REFLECTED(CanvasScaler, UIComponent)

 public:
  Vec2 referenceResolution{1920, 1080};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  /// 0 matches the width, 1 the height.
  float matchWidthOrHeight = 0;
  float referencePixelsPerUnit = 100;

  float ScaleFor(Vec2 screenSize) const;
};

/// Fades, locks or lets touches through everything at and below its object.
class CanvasGroup : public UIComponent {
  REFLECTED(CanvasGroup, UIComponent)

 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

 protected:
  void OnWake() override { rectTransform()->roles.group = this; }
};

/// Anchors its rectangle, whose parent fills the screen, to the part that notches leave free.
class SafeAreaFitter : public UIComponent {
  REFLECTED(SafeAreaFitter, UIComponent)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit();
};

}  // namespace tide
