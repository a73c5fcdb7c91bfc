#pragma once

#include "game/core/singleton.h"
#include "game/meta/game_event_data.h"

namespace tide {

class DailyEventScheduleConfig;
class StageConfig;

struct GameModeRefreshEventArgs {};

/// Picks, once a week, which daily events are open on each weekday, and which of them pays double.
class GameModeManager : public Singleton<GameModeManager> {
  REFLECTED(GameModeManager, Singleton<GameModeManager>)

 public:
  Event<GameModeManager&, const GameModeRefreshEventArgs&> EventRefreshed;

  /// In UTC; 0 is Sunday.
  int todayDayOfWeek() const;
  List<Ref<DailyEventStageData>> todayDailyEventStages() const;
  const std::optional<DailyEventSchedule>& dailyEventStageSchedule() const;
  double nextDailyEventRefreshTime() const;
  double nextDailyEventWeeklyRefreshTime() const;

  bool IsStageAvailableAsDailyGameModeStage(const StageConfig& stage) const;
  /// Saves.
  void PickWholeWeekDailyEventStages();
  void DebugPickWholeWeekDailyEventStages() { PickWholeWeekDailyEventStages(); }

 protected:
  void SingletonInitialize() override;

 private:
  List<Ref<DailyEventStageData>> PickDay(const DailyEventScheduleConfig& day) const;
};

}  // namespace tide
