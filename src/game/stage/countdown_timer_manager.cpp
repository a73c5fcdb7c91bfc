/*
 * Advances the stage's countdowns on each real-time tick. The manager holds no timers of its own:
 * its methods reach them through countdownTimers(), in the map of the stage data, which must
 * therefore exist first. A timer that has run out stays in that map until it is stopped or
 * replaced.
 */
#include "game/stage/countdown_timer_manager.h"

#include "game/stage/stage_data_manager.h"
#include "game/survival/clock/survival_time_manager.h"

namespace tide {
namespace {

constexpr float kResolution = 0.01f;

}  // namespace

REFLECT(CountdownTimerManager) {}

void CountdownTimerManager::OnWake() {
  Super::OnWake();
  SurvivalTimeManager::Instance()->RealTimeTicked.Add(this, &CountdownTimerManager::OnRealTimeTicked);
}

Map<int, Ref<CountdownTimerData>>& CountdownTimerManager::countdownTimers() const {
  return StageDataManager::Instance()->CountdownTimers();
}

void CountdownTimerManager::StartTimer(int id, float duration, const std::string& desc) {
  const auto timer = MakeRef<CountdownTimerData>();
  timer->id = id;
  timer->duration = duration;
  timer->desc = desc;
  StopTimer(id);
  countdownTimers()[id] = timer;
}

void CountdownTimerManager::StopTimer(int id) { countdownTimers().Remove(id); }

void CountdownTimerManager::PauseTimer(int id, bool pause) {
  // An id without a timer is ignored.
  if (const Ref<CountdownTimerData> timer = GetTimerData(id)) timer->isPaused = pause;
}

// A timer stops exactly at its duration, so remainingTime() ends at 0 and later ticks skip it.
// Until then the sum is cut to hundredths: 1.23 plus a tick of 0.016 is 1.246 and is stored as
// 1.24.
void CountdownTimerManager::OnRealTimeTicked(const SurvivalTimeEventArgs& tick) {
  for (const auto& [id, timer] : countdownTimers()) {
    if (!timer || timer->isPaused || timer->elapsedTime >= timer->duration) continue;
    const float elapsed = timer->elapsedTime + tick.deltaRealTime;
    // Cutting to hundredths makes a timer run a little slow.
    timer->elapsedTime = elapsed >= timer->duration ? timer->duration : std::trunc(elapsed / kResolution) * kResolution;
  }
}

}  // namespace tide
