#pragma once

#include "game/core/singleton.h"
#include "game/meta/daily_mission_data.h"
#include "game/persistence/game_reward.h"

namespace tide {

/// Picks the day's missions, watches their counters, and pays them and the week's milestones.
class DailyMissionManager : public Singleton<DailyMissionManager> {
  REFLECTED(DailyMissionManager, Singleton<DailyMissionManager>)

 public:
  struct DailyMissionStatusChangedEventArgs {};

  /// After a new pick, and after a mission was completed or claimed.
  Event<DailyMissionManager&, const DailyMissionStatusChangedEventArgs&> DailyMissionStatusChanged;

  const List<Ref<DailyMissionData>>& dailyMissions() const;
  const List<Ref<DailyMissionMilestoneRewardData>>& dailyMissionMilestoneRewards() const;
  int dailyMissionCount() const;

  int GetDailyMissionScore(int idx) const;
  bool IsMissionAvailable(const DailyMissionConfig& config) const;

  /// These give nothing for what is not completed, or claimed already.
  List<GameReward> ClaimDailyMissionReward(int idx);
  List<GameReward> ClaimAllDailyMissionReward();
  /// `idx` counts among the milestones of that pass; an empty id means those that need none.
  List<GameReward> ClaimMilestoneRward(int idx, const std::string& passId);

  void ResetDaily();
  void ResetWeekly();

 protected:
  void SingletonInitialize() override;

 private:
  void PickDailyMissions();
  void OnDailyMissionDataChanged(const DailyMissionDataChangedEventArgs& args);
  void CheckDailyMissionCompleted(MissionObjectiveType objectiveType);
  void CheckDailyMissionMilestoneCompleted();
};

}  // namespace tide
