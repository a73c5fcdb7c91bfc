#pragma once

#include "game/survival/clock/survival_time_manager.h"

namespace tide {

class AnimatedValue;
class Light;

/// Fades the scene's light, the fog of war and the units' vision to each phase of the day.
class SurvivalDayNightMode : public Component {
  REFLECTED(SurvivalDayNightMode, Component)

 public:
  /// A duration of 0 applies the phase at once.
  void ApplyDayNightMode(const DayTimeMode& mode, float duration);

  Handle<Light> lighting;
  float fadeDuration = 4;

 protected:
  void OnWake() override;

 private:
  void OnModeChanged(const SurvivalDayNightModeChangedEventArgs& args);
  void Fade(float duration, const Action<float>& step);
  void FadeFog(const DayTimeMode& mode, float duration);
  void FadeLight(const DayTimeMode& mode, float duration);
  void FadeVision(float duration);

  List<Ref<AnimatedValue>> fades_;
};

}  // namespace tide
