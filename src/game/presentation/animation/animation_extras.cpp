/*
 * Starts a clip and waits frame by frame until it ends, then calls onComplete; how it waits
 * depends on whether the time scale is 0 at that moment.
 */
#include "game/presentation/animation/animation_extras.h"

namespace tide::AnimationExtras {

namespace {

Routine StepByHand(Handle<ClipPlayer> animation, Ref<AnimationState> state) {
  float progress = 0;
  double lastFrameTime = Time::unscaledNow();
  for (bool playing = static_cast<bool>(state); playing && animation;) {
    const double now = Time::unscaledNow();
    progress += static_cast<float>(now - std::exchange(lastFrameTime, now));
    // Progress is in seconds, so a clip of 2 seconds is sampled at 0.25 after half a second.
    state->SetNormalizedTime(progress / state->length());
    animation->Sample();
    if (progress >= state->length()) {
      progress = 0;
      // A looping clip starts over and is stepped for as long as the player exists; any other ends
      // here, after one last sample.
      playing = state->wrapMode == WrapMode::Loop;
    }
    co_await EndOfFrame();
  }
}

Routine AwaitEnd(Handle<ClipPlayer> animation, std::string clipName, Action<> onComplete) {
  if (Time::scale() == 0) {
    co_await StepByHand(animation, animation->GetState(clipName));
  } else {
    while (animation && animation->isPlaying()) co_await EndOfFrame();
  }
  onComplete();
}

}  // namespace

Routine Play(Handle<ClipPlayer> animation, std::string clipName, Action<> onComplete) {
  animation->Play(clipName);
  if (Time::scale() == 0) Log::Info("AnimationExtras Play:{}", clipName);
  co_await AwaitEnd(animation, clipName, onComplete);
}

Routine CrossFade(Handle<ClipPlayer> animation, std::string clipName, float fadeTime, Action<> onComplete) {
  animation->CrossFade(clipName, fadeTime);
  co_await AwaitEnd(animation, clipName, onComplete);
}

}  // namespace tide::AnimationExtras
