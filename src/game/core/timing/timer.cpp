/*
 * Counts frame time towards an interval and raises the action whenever one has passed, while the
 * manager calls Update frame by frame and drops the timer once that answers false.
 */
#include "game/core/timing/timer.h"

#include "game/core/timing/timer_manager.h"

namespace tide {

REFLECT(Timer) {
  FIELD_AS("Delay", delay_);
  FIELD(Interval);
  FIELD(RepeatCount);
  FIELD_AS("CurrentTime", currentTime_);
  FIELD_AS("ElapsedCount", elapsedCount_);
  FIELD(ElapsedTime);
}

Timer::Timer(float interval, int repeatCount) : Interval(std::max(kMinInterval, interval)), RepeatCount(repeatCount) {}

void Timer::SetDelay(float delay) {
  delay_ = delay;
  currentTime_ -= delay;
}

void Timer::Start() {
  // There is no manager to be had while a scene unloads, and nothing left to time.
  if (const Handle<TimerManager> manager = TimerManager::Instance()) manager->StartTimer(RefTo(this));
}

void Timer::Stop() {
  if (TimerManager::Exists()) TimerManager::Instance()->StopTimer(RefTo(this));
  active_ = false;
}

void Timer::Reset() {
  elapsedCount_ = 0;
  ElapsedTime = 0;
  currentTime_ = -delay_;
}

void Timer::Restart() {
  Reset();
  Start();
}

bool Timer::Update(float deltaTime) {
  currentTime_ += deltaTime;
  ElapsedTime += deltaTime;
  // A long frame can fire several times: with an interval of 1 and 2.5 on the clock, a repeating
  // timer fires twice and keeps 0.5.
  while (currentTime_ > Interval) {
    currentTime_ -= Interval;
    ++elapsedCount_;
    Invoke();
    if (RepeatCount >= 0 && elapsedCount_ > RepeatCount) return false;
    // StartWith does not clamp the interval, and at zero a timer that repeats forever would never
    // leave this loop.
    if (Interval <= 0) return false;
  }
  return true;
}

void Timer::StartWith(Action<> action, float interval, int repeatCount) {
  Interval = interval;
  RepeatCount = repeatCount;
  TimerAction.Clear();
  TimerAction.Add(nullptr, action);
  Start();
}

}  // namespace tide
