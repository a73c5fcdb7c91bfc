/*
 * Picks up a timer once, on the first frame, and from then on hands the elapsed share of its
 * interval to the subclass, in frames where the timer is active.
 */
#include "game/ui/framework/controls/timer_cooldown_component.h"

namespace tide {

REFLECT(TimerCooldownComponent) {}

void TimerCooldownComponent::OnFirstFrame() {
  if (const Handle<ITimerSource> source = GetComponent<ITimerSource>()) timer_ = source->timer();
  if (!timer_) SetEnabled(false);
}

void TimerCooldownComponent::OnFrame() {
  if (timer_ && timer_->Active()) UpdateCooldown(timer_->ElapsedTime / timer_->Interval);
}

}  // namespace tide
