#pragma once

#include "engine/anim/animated_model.h"

namespace tide {

/// Shows one state at a time. Each clip is a state, which float parameters may speed up or scrub.
class Animator : public AnimatedModel {
  REFLECTED(Animator, AnimatedModel)

 public:
  /// Starts the state over. False if there is none of that name.
  bool Play(const std::string& stateName);
  /// The pose follows the time parameter at once, whatever the time scale.
  void SetFloat(const std::string& parameter, float value);
  float GetFloat(const std::string& parameter) const { return parameters.Get(parameter); }
  Ref<AnimationState> currentState() const { return current_; }

  /// Entered whenever the animator is enabled; the first clip if it is empty.
  std::string defaultState;
  /// If set, the parameter that is the state's speed.
  std::string speedParameter;
  /// If set, the parameter that is the state's normalized time; the state then has no clock of its own.
  std::string timeParameter;
  Map<std::string, float> parameters;

 protected:
  void OnEnable() override;
  void BeforeAdvance() override { ApplyParameters(); }

 private:
  void ApplyParameters();

  Ref<AnimationState> current_;
};

}  // namespace tide
