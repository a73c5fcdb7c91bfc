#pragma once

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

/// The stage's clock.
class SurvivalTimeManager : public Singleton<SurvivalTimeManager> {
  REFLECTED(SurvivalTimeManager, Singleton<SurvivalTimeManager>)

 public:
  /// On every tick; while game time is paused, with deltas of 0.
  Event<SurvivalTimeManager&, const SurvivalTimeEventArgs&> RealTimeTicked;
  Event<SurvivalTimeManager&, const SurvivalDayNightModeChangedEventArgs&> ModeChanged;

  /// The scaled seconds that have passed while game time ran.
  float ElapsedRealTime() const;
  /// None before the first phase is entered.
  const Ref<DayTimeMode>& CurrentMode() const { return currentMode_; }

  /// Whether open interface holds the game.
  bool RuntimeGamePaused() const;
  /// How many screens hold the game; never below 0.
  int UIGamePauseCount() const { return uiGamePauseCount_; }
  void SetUIGamePauseCount(int count);
  /// The game speed while nothing pauses the game.
  float DefaultTimeScale() const { return defaultTimeScale_; }
  void SetDefaultTimeScale(float scale);

 private:
  float defaultTimeScale_ = 1;
  Ref<DayTimeMode> currentMode_;
  int uiGamePauseCount_ = 0;
};

}  // namespace tide
