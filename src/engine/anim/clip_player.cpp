/*
 * Plays clips by fading states against each other, and holds a queue of those that wait their
 * turn. Immediate and queued requests both end in FadeIn, which fades the rivals to 0 and the
 * chosen state to 1. BeforeAdvance starts at most one queued clip a frame. A direct play or fade
 * empties the queue first.
 */
#include "engine/anim/clip_player.h"

namespace tide {

REFLECT(ClipPlayer) {
  FIELD(defaultClip);
  METHOD(PlayByName);
}

void ClipPlayer::OnEnable() {
  Super::OnEnable();
  if (!defaultClip.empty() && !isPlaying()) Play(defaultClip);
}

void ClipPlayer::CheckContent(ContentCheck& check) const {
  if (!defaultClip.empty() && !GetState(defaultClip)) check.Fail("There is no clip \"" + defaultClip + "\"");
}

// With a fade of 0, FadeTo sets the weights and stops the rivals within this call.
bool ClipPlayer::Play(std::string_view clipName, PlayMode mode) { return CrossFade(clipName, 0, mode); }

bool ClipPlayer::CrossFade(std::string_view clipName, float fadeTime, PlayMode mode) {
  const Ref<AnimationState> state = GetState(clipName);
  if (!state) return false;
  CrossFade(*state, fadeTime, mode);
  return true;
}

void ClipPlayer::CrossFade(AnimationState& state, float fadeTime, PlayMode mode) {
  queue_.clear();
  FadeIn(state, fadeTime, mode);
}

Ref<AnimationState> ClipPlayer::CrossFadeQueued(std::string_view clipName, float fadeTime, QueueMode queue,
                                                PlayMode mode) {
  const Ref<AnimationState> state = GetState(clipName);
  return state ? CrossFadeQueued(*state, fadeTime, queue, mode) : nullptr;
}

Ref<AnimationState> ClipPlayer::CrossFadeQueued(const AnimationState& state, float fadeTime, QueueMode queue,
                                                PlayMode mode) {
  const Ref<AnimationState> copy = AddCopyOf(state);
  if (queue == QueueMode::PlayNow) {
    queue_.clear();
    FadeIn(*copy, fadeTime, mode);
  } else {
    queue_.Add({copy, fadeTime, mode});
  }
  return copy;
}

void ClipPlayer::FadeIn(AnimationState& state, float fadeTime, PlayMode mode) {
  // Each state fades on its own, so the order does not matter, nor fading one twice.
  ForEachEnabledState([&](AnimationState& other) {
    if (&other != &state && (mode == PlayMode::StopAll || other.layer == state.layer)) other.FadeTo(0, fadeTime);
  });
  state.Enable();
  state.FadeTo(1, fadeTime);
}

void ClipPlayer::BeforeAdvance() {
  if (queue_.empty()) return;
  // A copy, because the entry leaves the queue before FadeIn uses its state.
  const Queued next = queue_.front();
  const bool mustWait = allStates().Any([&](const Ref<AnimationState>& other) {
    const bool inTheWay = other->enabled() && (next.mode == PlayMode::StopAll || other->layer == next.state->layer);
    // The next clip starts once the time left is no longer than its fade: with a length of 2 s and
    // a fade of 0.3 s, a state at 1.5 holds it up and one at 1.75 does not. The time of a looping
    // state grows past its length, so it stops holding up the queue near the end of its first
    // round.
    return inTheWay && other->length() - other->time > next.fadeTime;
  });
  if (mustWait) return;
  queue_.RemoveAt(0);
  FadeIn(*next.state, next.fadeTime, next.mode);
}

void ClipPlayer::Stop() {
  queue_.clear();
  for (const Ref<AnimationState>& state : allStates()) state->Stop();
}

void ClipPlayer::Stop(std::string_view clipName) {
  queue_.RemoveAll([&](const Queued& queued) { return queued.state->name() == clipName; });
  for (const Ref<AnimationState>& state : allStates()) {
    if (state->name() == clipName) state->Stop();
  }
}

bool ClipPlayer::isPlaying() const {
  // A clip that waits in the queue counts too, which keeps OnEnable from starting the default clip
  // and so clearing the queue.
  return !queue_.empty() || allStates().Any([](const Ref<AnimationState>& state) { return state->enabled(); });
}

// Looks at enabled states alone: a clip that only waits in the queue is not playing here.
bool ClipPlayer::IsPlaying(std::string_view clipName) const {
  return allStates().Any(
      [&](const Ref<AnimationState>& state) { return state->enabled() && state->name() == clipName; });
}

}  // namespace tide
