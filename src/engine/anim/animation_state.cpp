/*
 * Runs the clock, the fade and the events of one clip on one model. Advance moves the time,
 * collects the events in the span just covered, then brings the weight nearer its target. A fade
 * that runs out ends through FadeTo, which stops the state at weight 0. Enable reports the state
 * to its model, while Stop changes only the state itself.
 */
#include "engine/anim/animation_state.h"

#include "engine/anim/animated_model.h"

namespace tide {

AnimationState::AnimationState(Ref<AnimationClip> clip) : wrapMode(clip->wrapMode), clip_(std::move(clip)) {}

float AnimationState::clipTime() const {
  return wrapMode == WrapMode::Loop ? Repeat(time, length()) : Clamp(time, 0, length());
}

bool AnimationState::Moves(const SceneObject& part) const {
  return mixingParts_.empty() || mixingParts_.Any([&](Handle<SceneObject> root) { return part.IsChildOf(root); });
}

void AnimationState::Advance(float seconds, List<ClipEvent>& passed) {
  const float from = time;
  time += seconds * speed;
  CollectEvents(from, time, passed);

  if (fadeRemaining_ <= 0) return;
  // Dividing by the time still left, not by the whole fade, keeps the change even: from 0 to 1
  // over 0.4 s in steps of 0.1 s, the shares 1/4, 1/3, 1/2 and 1 give 0.25, 0.5, 0.75 and 1.
  // FadeTo below sets the exact target at the end.
  weight = Lerp(weight, targetWeight_, seconds / fadeRemaining_);
  fadeRemaining_ -= seconds;
  if (fadeRemaining_ <= 0) FadeTo(targetWeight_, 0);
}

void AnimationState::FadeTo(float targetWeight, float seconds) {
  targetWeight_ = targetWeight;
  fadeRemaining_ = seconds;
  if (seconds > 0) return;
  weight = targetWeight;
  if (weight <= 0) Stop();
}

void AnimationState::Enable() {
  if (std::exchange(enabled_, true)) return;
  if (AnimatedModel* model = model_.get()) {
    model->enabledSince_.Add(this);
    model->gather_ = true;
  }
}

void AnimationState::Stop() {
  enabled_ = false;
  time = 0;
  weight = 0;
  fadeRemaining_ = 0;
}

void AnimationState::CollectEvents(float from, float to, List<ClipEvent>& passed) const {
  if (clip_->events.empty() && addedEvents_.empty()) return;
  const int first = passed.count();
  const auto collect = [&](const List<ClipEvent>& events) {
    for (const ClipEvent& event : events) {
      // However many rounds of a loop one frame covers, an event fires once in it.
      const float rounds = wrapMode == WrapMode::Loop ? std::fmax(std::ceil((from - event.time) / length()), 0.0f) : 0;
      // In a loop of 2 s, an event at 0.5 and a frame from 3.9 to 4.6 give 2 rounds, so its moment
      // is 4.5.
      const float moment = event.time + rounds * length();
      // The start belongs to the span and the end does not, so an event on the border of two
      // frames fires in one of them. Standing still or running backwards passes none.
      if (moment >= from && moment < to) passed.Add({moment, event.functionName, event.stringParameter});
    }
  };
  collect(clip_->events);
  if (!addedEvents_.empty()) collect(addedEvents_);
  if (passed.count() - first < 2) return;
  // Those of one frame go in the order of their moments.
  List<ClipEvent> due;
  due.insert(due.end(), std::make_move_iterator(passed.begin() + first), std::make_move_iterator(passed.end()));
  passed.erase(passed.begin() + first, passed.end());
  due.SortBy([](const ClipEvent& event) { return event.time; });
  passed.AddRange(due);
}

}  // namespace tide
