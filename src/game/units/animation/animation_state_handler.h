#pragma once

#include "engine/engine.h"

namespace tide {

class AnimationState;

/// On an entity's model: remembers which clip its state is playing, and the one before.
class AnimationStateHandler : public Component {
  REFLECTED(AnimationStateHandler, Component)

 public:
  void SetCurrentAnimationState(Ref<AnimationState> newState) {
    previousAnimationState = std::exchange(currentAnimationState, std::move(newState));
  }

  Ref<AnimationState> currentAnimationState;
  Ref<AnimationState> previousAnimationState;
};

}  // namespace tide
