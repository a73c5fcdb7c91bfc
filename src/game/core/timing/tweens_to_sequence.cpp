/*
 * Joins the tweens found on the object and below it into one sequence at the first frame, left
 * paused unless autoPlay is set.
 */
#include "game/core/timing/tweens_to_sequence.h"

#include "engine/tween/tween_animation.h"

namespace tide {

REFLECT(TweensToSequence) {
  FIELD(delay);
  FIELD(interval);
  FIELD(loops);
  FIELD(isIndependentUpdate);
  FIELD(autoPlay);
}

void TweensToSequence::OnFirstFrame() {
  sequence_ = Tweens::Sequence();
  for (Handle<TweenAnimation> animation : GetComponentsInChildren<TweenAnimation>()) {
    sequence_.Append(animation->tween());
    // The last tween is followed by a pause too, which then separates two loops.
    if (interval > 0) sequence_.AppendInterval(interval);
  }
  sequence_.SetOwner(this).SetDelay(delay).SetLoops(loops).SetUnscaled(isIndependentUpdate).Pause();
  if (autoPlay) sequence_.Play();
}

}  // namespace tide
