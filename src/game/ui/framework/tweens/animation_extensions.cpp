/*
 * Starts a clip and, on real time, moves its state forward and samples it by hand once a frame.
 */
#include "game/ui/framework/tweens/animation_extensions.h"

#include "engine/anim/clip_player.h"

namespace tide {

Routine AnimationExtensions::Play(Handle<ClipPlayer> animation, std::string clipName, bool useTimeScale,
                                  Action<> onComplete) {
  animation->Play(clipName);
  if (useTimeScale) co_return;
  const Ref<AnimationState> state = animation->GetState(clipName);
  for (float progress = 0; animation; progress += Time::unscaledDelta()) {
    state->time = progress;
    animation->Sample();
    if (progress >= state->length()) {
      // A looping clip starts over, so its callback comes only once the player is gone.
      if (state->wrapMode != WrapMode::Loop) break;
      progress = 0;
    }
    co_await EndOfFrame();
  }
  co_await NextFrame();
  onComplete();
}

}  // namespace tide
