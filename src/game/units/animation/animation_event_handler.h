#pragma once

#include "engine/engine.h"

namespace tide {

/// Adds timed events to the clips of the model below it, and passes them on to a callback.
class AnimationEventHandler : public Component {
  REFLECTED(AnimationEventHandler, Component)

 public:
  struct AnimationEventData {
    REFLECTED_STRUCT(AnimationEventData)

    std::string clipName;
    /// In seconds, and at most the clip's length.
    float time = 0;
    /// What the callback gets.
    std::string functionName;
  };

  void OnAnimationEventTrigger(const std::string& stringParameter) { onAnimationEventTrigger(stringParameter); }

  List<AnimationEventData> events;
  Action<const std::string&> onAnimationEventTrigger;

 protected:
  void OnWake() override;
};

}  // namespace tide
