/*
 * Fades an object in and out with the time of day: each game time tick is tested against the
 * window, and SetActive runs when the answer differs from the current state.
 */
#include "game/survival/clock/day_time_object_activator.h"

#include "game/presentation/materials/fade_material.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(DayTimeObjectActivator) {
  FIELD(startTime);
  FIELD(endTime);
}

void DayTimeObjectActivator::OnEntityCreated() {
  SurvivalTimeManager::Instance()->GameTimeTicked.AddOnce(this, &DayTimeObjectActivator::OnGameTimeTicked);
  SetActive(false);
  settled_ = false;
}

void DayTimeObjectActivator::OnEntityDisappearing() { SurvivalTimeManager::Instance()->GameTimeTicked.RemoveAll(this); }

void DayTimeObjectActivator::OnGameTimeTicked(const SurvivalTimeEventArgs& tick) {
  const bool started = tick.dayTime >= startTime;
  const bool notEnded = tick.dayTime <= endTime;
  // A window from 1200 to 300 accepts minute 1300 by its start and minute 200 by its end, but not
  // 600. Equal ends accept the whole day.
  const bool wanted = startTime < endTime ? started && notEnded : started || notEnded;
  // A hidden object is not told when its entity disappears.
  if (entity()->isDead()) return;
  const bool unsettled = !std::exchange(settled_, true);
  if (wanted != activeState_) {
    SetActive(wanted);
  } else if (unsettled && !wanted && object()->activeSelf() && !AddOrGetComponent<FadeMaterial>()->fadingOut()) {
    SetActive(false);
  }
}

void DayTimeObjectActivator::SetActive(bool active) {
  activeState_ = active;
  AddOrGetComponent<FadeMaterial>()->StartFading(active);
  if (!active) entity()->MorphGetNewId();
}

}  // namespace tide
