#pragma once

#include "game/core/property_changing_notifier.h"
#include "game/core/singleton.h"
#include "game/survival/clock/day_time_mode.h"

namespace tide {

/// One tick of the stage's clock. Game time is in minutes, real time in seconds.
struct SurvivalTimeEventArgs {
  float deltaGameTime = 0;
  float deltaRealTime = 0;
  float dayTime = 0;
  float elapsedGameTime = 0;
};

struct SurvivalDayNightModeChangedEventArgs {
  /// None when the first phase is entered.
  Ref<DayTimeMode> previousMode;
  Ref<DayTimeMode> mode;
  bool isGameStart = false;
};

/// The stage's clock: ticks game time, real time and the time of day, walks through the phases of the day, and
/// stops engine time while the game is paused. Its readings are kept in the stage's record.
class SurvivalTimeManager : public Singleton<SurvivalTimeManager> {
  REFLECTED(SurvivalTimeManager, Singleton<SurvivalTimeManager>)

 public:
  using TimeEvent = Event<SurvivalTimeManager&, const SurvivalTimeEventArgs&>;
  static constexpr float minutesPerDay = 1440;

  /// On a tick that moved the time of day.
  TimeEvent DayTimeTicked;
  /// On every tick; while game time is paused, with deltas of 0.
  TimeEvent RealTimeTicked;
  TimeEvent GameTimeTicked;
  TimeEvent GameTimeTickedOneSecond;
  TimeEvent GameTimeJumped;
  /// Around each run of the phases, which never ends while they cover the whole day.
  TimeEvent DayStarted;
  TimeEvent DayEnded;
  Event<SurvivalTimeManager&, const SurvivalDayNightModeChangedEventArgs&> ModeChanged;

  // Readings.

  /// Game minutes.
  float ElapsedGameTime() const;
  /// The scaled seconds that have passed while game time ran.
  float ElapsedRealTime() const;
  /// Seconds, pauses included.
  float ElapsedUnscaledRealTime() const;
  float InitialDayTime() const;
  float DayTime() const;
  /// Counts the whole days in `minutes`.
  void SetDayTime(float minutes);
  /// Days completed.
  int Day() const;
  float TotalDayTimeInMinutes() const { return DayTime() + static_cast<float>(Day()) * minutesPerDay; }

  void TickTime();
  void IncrementGameTime(float amount, bool jump);
  void IncrementDayTime(float amount) { SetDayTime(DayTime() + amount); }
  void IncrementRealTime(float amount);
  void IncrementUnscaledRealTime(float amount);
  void IncrementGameTimeTickCounter(float amount) { gameTimeTickCounter_ += amount; }
  void StartDay() { DayStarted.SafeInvoke(*this, Reading()); }
  void EndDay() { DayEnded.SafeInvoke(*this, Reading()); }

  // Phases.

  const Ref<DayTimeMode>& DayMode() const { return dayMode_; }
  const Ref<DayTimeMode>& NightMode() const { return nightMode_; }
  const Ref<DayTimeMode>& MidNightMode() const { return midNightMode_; }
  /// None before the first phase is entered.
  const Ref<DayTimeMode>& CurrentMode() const { return currentMode_; }
  /// Without a phase it is day.
  bool isNight() const { return currentMode_ && currentMode_->isNight; }
  bool IsCurrentTimeInMode(const DayTimeMode& mode) const;

  // Pauses.

  /// By the stage's script.
  bool GamePaused() const;
  void SetGamePaused(bool paused);
  /// Whether open interface holds the game.
  bool RuntimeGamePaused() const;
  /// The clock stands while the game runs.
  bool GameTimePaused() const;
  void SetGameTimePaused(bool paused);
  /// Only the time of day stands.
  bool DayTimePaused() const;
  void SetDayTimePaused(bool paused);
  /// How many screens hold the game; never below 0.
  int UIGamePauseCount() const { return uiGamePauseCount_; }
  void SetUIGamePauseCount(int count);
  /// The game speed while nothing pauses the game.
  float DefaultTimeScale() const { return defaultTimeScale_; }
  void SetDefaultTimeScale(float scale);

  /// Without it the clock never starts.
  bool enableDayNight = true;
  float realTimeDayLengthInMinutes = 6.2f;
  float tickInterval = 0.1f;

 protected:
  void OnWake() override;
  void OnTeardown() override { Time::SetScale(1); }

 private:
  SurvivalTimeEventArgs Reading(float deltaGameTime = 0, float deltaRealTime = 0) const;
  Ref<DayTimeMode> FindMode() const;
  void OnSaveRestore();
  void EnterMode(const Ref<DayTimeMode>& mode);
  Routine DayRoutine();
  Routine UnscaledTimeRoutine();
  void ListenToPauses();
  void OnPauseChanging(const PropertyChangingExtendedEventArgs<bool>& change);
  void ApplyPause(bool paused) const { Time::SetScale(paused ? 0 : defaultTimeScale_); }

  Ref<DayTimeMode> dayMode_ = MakeRef<DayTimeMode>();
  Ref<DayTimeMode> nightMode_;
  Ref<DayTimeMode> midNightMode_;
  float defaultTimeScale_ = 1;

  Ref<DayTimeMode> currentMode_;
  /// Game minutes in a real minute.
  float timeScale_ = 0;
  float gameTimeTickCounter_ = 0;
  float lastTickGameTime_ = 0;
  float lastTickRealTime_ = 0;
  bool isGameJustStarted_ = false;
  int uiGamePauseCount_ = 0;
};

}  // namespace tide
