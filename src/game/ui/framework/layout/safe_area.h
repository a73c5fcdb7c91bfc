#pragma once

#include "engine/engine.h"

namespace tide {

class Canvas;
class RectTransform;

/// Adjusts a rectangle to the screen's safe area, at first and whenever the device is turned.
class SafeAreaHelper : public Component {
  REFLECTED(SafeAreaHelper, Component)

 public:
  /// Keeps these margins, in canvas units, whatever the device reports.
  bool minimumSafeArea = true;
  static constexpr float minimumNotchLeft = 60;
  static constexpr float minimumNotchRight = 60;
  static constexpr float minimumNotchTop = 10;
  static constexpr float minimumNotchBottom = 60;
  Handle<RectTransform> target;

  /// In pixels.
  static Rect GetSafeArea();
  static Handle<Canvas> GetCanvas(Handle<SceneObject> transform);
  /// Its own rectangle unless set.
  Handle<RectTransform> Target() const;

  virtual void ApplySafeArea() = 0;
  virtual void Revert() = 0;
  void OnDeviceOrientationChanged();
  void LogRectTransform();

 protected:
  void OnFirstFrame() override;
  void OnTeardown() override;
  Vec2 CanvasUnitsPerPixel() const;
};

/// Stretches its rectangle over the safe area.
class SafeAreaAdjuster : public SafeAreaHelper {
  REFLECTED(SafeAreaAdjuster, SafeAreaHelper)

 public:
  /// Moves the edges outwards instead.
  bool inverse = false;

  void ApplySafeArea() override;
  void Revert() override;

 private:
  struct Placement {
    Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
  };

  void Place(const Placement& placement) const;

  std::optional<Placement> beforeApplied_;
};

/// Enlarges its rectangle by what lies outside the safe area.
class SafeAreaUISizeAdjuster : public SafeAreaHelper {
  REFLECTED(SafeAreaUISizeAdjuster, SafeAreaHelper)

 public:
  bool width = false;
  bool height = false;

  void ApplySafeArea() override;
  void Revert() override;

 private:
  std::optional<Vec2> beforeApplied_;
};

}  // namespace tide
