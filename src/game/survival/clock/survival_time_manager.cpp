/*
 * Drives the stage's clock with two routines, both started once the save is restored. DayRoutine
 * enters one phase after another and calls TickTime at each interval, which advances the readings
 * held by StageDataManager and then raises the tick events. UnscaledTimeRoutine counts seconds on
 * its own, whatever is paused.
 */
#include "game/survival/clock/survival_time_manager.h"

#include "game/core/global_var.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"

namespace tide {

REFLECT(SurvivalTimeManager) {
  FIELD(enableDayNight);
  FIELD(realTimeDayLengthInMinutes);
  FIELD(dayMode_);
  FIELD(nightMode_);
  FIELD(midNightMode_);
  FIELD(defaultTimeScale_);
  FIELD(tickInterval);
}

void SurvivalTimeManager::OnWake() {
  Super::OnWake();
  // Menus make a clock only for its pauses; they have no save point to restore.
  if (enableDayNight && StageSaveManager::Exists()) {
    StageSaveManager::Instance()->AddSaveRestoreRoutine<&SurvivalTimeManager::OnSaveRestore>(
        this, GlobalVar::SaveRestoreExecuteOrder::DayNight);
  }
  ListenToPauses();
}

void SurvivalTimeManager::OnSaveRestore() {
  // Both marks start at the restored readings; from 0, the first tick of a loaded game would
  // report all the time played so far as its delta.
  lastTickRealTime_ = ElapsedRealTime();
  lastTickGameTime_ = ElapsedGameTime();
  // With a day of 6.2 real minutes this is 1440 / 6.2, about 232 game minutes in a real minute.
  timeScale_ = minutesPerDay / realTimeDayLengthInMinutes;
  if (StageDataManager::Instance()->isNewGame()) SetDayTime(InitialDayTime());
  StartRoutine(DayRoutine());
  StartRoutine(UnscaledTimeRoutine());
}

float SurvivalTimeManager::ElapsedGameTime() const { return StageDataManager::Instance()->ElapsedGameTime(); }
float SurvivalTimeManager::ElapsedRealTime() const { return StageDataManager::Instance()->ElapsedRealTime(); }
float SurvivalTimeManager::ElapsedUnscaledRealTime() const {
  return StageDataManager::Instance()->ElapsedUnscaledRealTime();
}
float SurvivalTimeManager::InitialDayTime() const { return StageDataManager::Instance()->InitialDayTime(); }
float SurvivalTimeManager::DayTime() const { return StageDataManager::Instance()->DayTime(); }
int SurvivalTimeManager::Day() const { return StageDataManager::Instance()->DayCount(); }

void SurvivalTimeManager::SetDayTime(float minutes) {
  // 3000 minutes add 2 days and leave a day time of 120; exactly 1440 adds one day and leaves 0.
  if (minutes >= minutesPerDay) StageDataManager::Instance()->SetDayCount(Day() + FloorToInt(minutes / minutesPerDay));
  StageDataManager::Instance()->SetDayTime(std::fmod(minutes, minutesPerDay));
}

void SurvivalTimeManager::IncrementGameTime(float amount, bool jump) {
  StageDataManager::Instance()->SetElapsedGameTime(ElapsedGameTime() + amount);
  if (jump) GameTimeJumped.SafeInvoke(*this, Reading(amount));
}

void SurvivalTimeManager::IncrementRealTime(float amount) {
  StageDataManager::Instance()->SetElapsedRealTime(ElapsedRealTime() + amount);
}

void SurvivalTimeManager::IncrementUnscaledRealTime(float amount) {
  StageDataManager::Instance()->SetElapsedUnscaledRealTime(ElapsedUnscaledRealTime() + amount);
}

SurvivalTimeEventArgs SurvivalTimeManager::Reading(float deltaGameTime, float deltaRealTime) const {
  return {deltaGameTime, deltaRealTime, DayTime(), ElapsedGameTime()};
}

void SurvivalTimeManager::TickTime() {
  const bool running = !GameTimePaused() && !GamePaused() && !RuntimeGamePaused();
  const bool dayAdvances = running && !DayTimePaused();
  // Game minutes per tick: about 232 / 60 * 0.1, or 0.39, with the default settings.
  const float step = timeScale_ / 60 * tickInterval;
  if (running) {
    IncrementGameTime(step, false);
    IncrementGameTimeTickCounter(tickInterval);
    IncrementRealTime(tickInterval);
  }
  if (dayAdvances) IncrementDayTime(step);

  // Measured from the last tick instead of taken from step, so game time added in between, such as
  // a jump, is part of the delta.
  const float gameDelta = ElapsedGameTime() - std::exchange(lastTickGameTime_, ElapsedGameTime());
  const float realDelta = ElapsedRealTime() - std::exchange(lastTickRealTime_, ElapsedRealTime());
  if (dayAdvances) DayTimeTicked.SafeInvoke(*this, Reading(gameDelta, realDelta));
  RealTimeTicked.SafeInvoke(*this, Reading(gameDelta, realDelta));
  if (!running) return;
  GameTimeTicked.SafeInvoke(*this, Reading(gameDelta, realDelta));
  if (gameTimeTickCounter_ < 1) return;
  GameTimeTickedOneSecond.SafeInvoke(*this, Reading(gameDelta, realDelta));
  // Taking off 1 instead of clearing keeps the remainder for the next second. The deltas sent with
  // the event are those of this tick alone.
  gameTimeTickCounter_ -= 1;
}

bool SurvivalTimeManager::IsCurrentTimeInMode(const DayTimeMode& mode) const {
  const bool started = DayTime() >= mode.startTime;
  const bool notEnded = DayTime() < mode.endTime;
  // The end is excluded, so minute 1080 belongs to the phase that starts there, not the one that
  // ends there. A phase from 1080 to 300 holds 1200 and 100, but not 600.
  return mode.startTime < mode.endTime ? started && notEnded : started || notEnded;
}

Ref<DayTimeMode> SurvivalTimeManager::FindMode() const {
  // Where phases overlap, the first in this order wins.
  for (const Ref<DayTimeMode>& mode : {dayMode_, nightMode_, midNightMode_}) {
    if (mode && IsCurrentTimeInMode(*mode)) return mode;
  }
  return nullptr;
}

void SurvivalTimeManager::EnterMode(const Ref<DayTimeMode>& mode) {
  // The phase is replaced before the events are raised, so listeners that ask CurrentMode or
  // isNight get the new one.
  const Ref<DayTimeMode> previous = std::exchange(currentMode_, mode);
  ModeChanged.SafeInvoke(*this, {previous, mode, isGameJustStarted_});
  // Cleared only after ModeChanged, so the first phase alone is announced as the game's start.
  isGameJustStarted_ = false;
  mode->OnModeStart.SafeInvoke();
}

Routine SurvivalTimeManager::DayRoutine() {
  isGameJustStarted_ = true;
  StartDay();
  while (true) {
    while (const Ref<DayTimeMode> mode = FindMode()) {
      EnterMode(mode);
      while (IsCurrentTimeInMode(*mode)) {
        co_await WaitSeconds(tickInterval);
        TickTime();
      }
      mode->OnModeEnd.SafeInvoke();
    }
    // Reached only when no phase covers the current time. The clock then keeps ticking without a
    // phase until one begins, and isNight is false meanwhile.
    currentMode_ = nullptr;
    EndDay();
    StartDay();
    while (!FindMode()) {
      co_await WaitSeconds(tickInterval);
      TickTime();
    }
  }
}

Routine SurvivalTimeManager::UnscaledTimeRoutine() {
  while (true) {
    IncrementUnscaledRealTime(tickInterval);
    // Waits in real seconds, because pauses set the engine's time scale to 0 and this count must
    // go on through them.
    co_await WaitRealSeconds(tickInterval);
  }
}

}  // namespace tide
