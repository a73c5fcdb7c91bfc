/*
 * Changes the day's mission counters and raises DailyMissionDataChanged with the objective
 * concerned. The plain counters share one helper that stays silent when the value is unchanged,
 * while earned currency and a new choice of missions raise the event each time. The milestone
 * records are kept in step with the configured ids.
 */
#include "game/data/game_config_manager.h"
#include "game/data/missions/daily_mission_milestone_reward_config.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

void PlayerSaveManager::SetDailyCounter(int& counter, int count, MissionObjectiveType objective) {
  // The new value is stored before the event is raised, so a listener already reads it. Setting 3
  // over 3 raises nothing; 4 over 3 does.
  if (std::exchange(counter, count) != count) DailyMissionDataChanged.Invoke(*this, {objective});
}

void PlayerSaveManager::SetDailyStageCompleted(int count) {
  SetDailyCounter(daily().stageCompleted, count, MissionObjectiveType::StageCompleted);
}

void PlayerSaveManager::SetDailyCharacterUpgraded(int count) {
  SetDailyCounter(daily().charcaterUpgraded, count, MissionObjectiveType::CharacterUpgraded);
}

void PlayerSaveManager::SetDailyEnemyDefeated(int count) {
  SetDailyCounter(daily().enemyDefeated, count, MissionObjectiveType::EnemyDefeated);
}

void PlayerSaveManager::SetDailyShopPurchased(int count) {
  SetDailyCounter(daily().shopPurchased, count, MissionObjectiveType::ShopPurchased);
}

void PlayerSaveManager::SetDailyCharacterSkillUsed(int count) {
  SetDailyCounter(daily().characterSkillUsed, count, MissionObjectiveType::CharacterSkillUsed);
}

void PlayerSaveManager::SetDailyWeaponCrafted(int count) {
  SetDailyCounter(daily().weaponCrafted, count, MissionObjectiveType::WeaponCrafted);
}

void PlayerSaveManager::SetDailyFoodCreated(int count) {
  SetDailyCounter(daily().foodCreated, count, MissionObjectiveType::FoodCreated);
}

void PlayerSaveManager::SetDailyBuildingConstructed(int count) {
  SetDailyCounter(daily().buildingConstructed, count, MissionObjectiveType::BuildingConstructed);
}

void PlayerSaveManager::SetDailyEventCompleted(int count) {
  SetDailyCounter(daily().dailyEventCompleted, count, MissionObjectiveType::DailyEventCompleted);
}

// Takes the gain, not a new total as the setters above do. SetCoin calls it with the coins just
// added.
void PlayerSaveManager::IncrementDailyCurrencyEarned(CurrencyType type, int increment) {
  daily().currencyEarned[type] = SaturatedSum(GetDailyCurrencyEarned(type), increment);
  DailyMissionDataChanged.Invoke(*this, {MissionObjectiveType::CurrencyEarned});
}

void PlayerSaveManager::SetDailyMissionsPicked(const List<std::string>& ids) {
  // Each id gets a new record, so a mission picked again does not keep the one it had.
  daily().dailyMissions = ids.Select([](const std::string& id) { return MakeRef<DailyMissionData>(id); });
  // Saved before the event, so the choice is stored by the time listeners run.
  Save();
  DailyMissionDataChanged.Invoke(*this, {MissionObjectiveType::MissionChanged});
}

// Replaces the whole daily record, counters and picked missions together, and raises no event.
void PlayerSaveManager::ResetDailyMissionData() { daily() = {}; }

void PlayerSaveManager::ResetDailyMissionMilestoneRewardData() {
  // Emptied first because the initialiser keeps records whose id is still configured; without this
  // their old state would survive the reset.
  playerSave_->dailyMissionMilestoneRewardData = {};
  InitializeDailyMissionMilestoneRewardData();
}

void PlayerSaveManager::InitializeDailyMissionMilestoneRewardData() {
  using Milestone = Ref<DailyMissionMilestoneRewardData>;
  const List<std::string> ids = GameConfigManager::Instance()->dailyMissionMilestoneRewardConfig.GetIds();
  List<Milestone>& milestones = playerSave_->dailyMissionMilestoneRewardData.dailyMissionMilestoneReward;
  // Can be run repeatedly. With A and B configured and B and C stored, C is dropped, B keeps its
  // state and A is added at the end.
  milestones.RemoveAll([&](const Milestone& milestone) { return !ids.Contains(milestone->id); });
  for (const std::string& id : ids) {
    if (milestones.Any([&](const Milestone& milestone) { return milestone->id == id; })) continue;
    milestones.Add(MakeRef<DailyMissionMilestoneRewardData>(id));
  }
}

void PlayerSaveManager::DebugMissionDataChanged() {
  DailyMissionDataChanged.SafeInvoke(*this, {MissionObjectiveType::MissionChanged});
}

}  // namespace tide
