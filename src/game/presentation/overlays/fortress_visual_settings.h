#pragma once

#include "engine/scene/component.h"

namespace tide {

/// The look of a fortress stage: no sun and no ambient light, only the fortress's own lamps.
class FortressVisualSettings : public Component {
  REFLECTED(FortressVisualSettings, Component)

 public:
  /// None outside a stage that has one.
  static Handle<FortressVisualSettings> instance();

  void ApplyVisualSettings() { SetApplied(true); }
  void UnapplyVisualSettings() { SetApplied(false); }
  bool applied() const { return applied_; }

  Handle<SceneObject> fortressLightingParent;
  /// The sky's ambient light, given back when the look is removed; the clock's phases change it meanwhile.
  Color ambientColor;

 protected:
  void OnWake() override;
  void OnTeardown() override { UnapplyVisualSettings(); }

 private:
  void SetApplied(bool applied);
  void SwitchCamera(bool fortress);
  void SwitchLighting(bool fortress);

  bool applied_ = false;
};

}  // namespace tide
