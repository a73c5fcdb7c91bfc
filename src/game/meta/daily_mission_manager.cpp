/*
 * Picks the day's missions, marks them completed as the profile's counters reach their targets,
 * and grants their rewards. Missions and milestones go from Active through MissionCompleted to
 * RewardClaimed, and only a completed one can be claimed. Claiming a mission raises the week's
 * count, which in turn completes milestones. The state lives in the player's save and is reached
 * through Profile(); the manager listens to the timer, the profile and the reward passes to keep
 * it current.
 */
#include "game/meta/daily_mission_manager.h"

#include "game/core/random_util.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/missions/daily_mission_config.h"
#include "game/data/missions/daily_mission_milestone_reward_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/game_timer_manager.h"
#include "game/meta/reward_pass_manager.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

REFLECT(DailyMissionManager) {}

namespace {

using Milestone = Ref<DailyMissionMilestoneRewardData>;

PlayerSaveManager& Profile() { return *PlayerSaveManager::Instance(); }
DailyMissionMilestoneRewardDataCollection& Week() { return Profile().playerSave()->dailyMissionMilestoneRewardData; }

/// Saves, so whatever is being claimed must be marked first.
List<GameReward> Grant(const std::string& packageId) {
  return Profile().ClaimRewardPackage(GameConfigManager::Instance()->shopPackageConfig[packageId]);
}

// Runs before missions are scored, since GetDailyMissionScore dereferences the row without a
// check.
void DropMissionsWithoutRow() {
  Profile().playerSave()->dailyMissionData.dailyMissions.RemoveAll([](const Ref<DailyMissionData>& mission) {
    return !GameConfigManager::Instance()->dailyMissionConfig.GetDict().Contains(mission->id);
  });
}

int ScoreOf(const DailyMissionConfig& mission) {
  using enum MissionObjectiveType;
  const PlayerSaveManager& profile = Profile();
  switch (mission.objectiveType) {
    case CurrencyEarned: {
      const auto params = mission.GetParameters<DailyMissionConfig::DailyMissionCurrencyEarnedParams>();
      // A row without currency parameters scores 0.
      return params ? profile.GetDailyCurrencyEarned(params->currency) : 0;
    }
    case StageCompleted: return profile.DailyStageCompleted();
    case CharacterUpgraded: return profile.DailyCharacterUpgraded();
    case EnemyDefeated: return profile.DailyEnemyDefeated();
    case ShopPurchased: return profile.DailyShopPurchased();
    case CharacterSkillUsed: return profile.DailyCharacterSkillUsed();
    case WeaponCrafted: return profile.DailyWeaponCrafted();
    case FoodCreated: return profile.DailyFoodCreated();
    case BuildingConstructed: return profile.DailyBuildingConstructed();
    case DailyEventCompleted: return profile.DailyEventCompleted();
    // An objective without a daily counter scores 0.
    default: return 0;
  }
}

}  // namespace

void DailyMissionManager::SingletonInitialize() {
  GameTimerManager::Instance()->NewDay.Add(this, &DailyMissionManager::ResetDaily);
  GameTimerManager::Instance()->NewWeekMission.Add(this, &DailyMissionManager::ResetWeekly);
  Profile().DailyMissionDataChanged.Add(this, &DailyMissionManager::OnDailyMissionDataChanged);
  DropMissionsWithoutRow();
  // A new pick is made only if no mission is left. If one of three was dropped, the other two stay
  // until the next day.
  if (dailyMissions().empty()) ResetDaily();
  if (dailyMissionMilestoneRewards().empty()) ResetWeekly();
  // Milestones can be tied to a pass, so activating one may complete milestones whose target was
  // reached earlier.
  RewardPassManager::Instance()->PassActivated.Add(this, &DailyMissionManager::CheckDailyMissionMilestoneCompleted);
  Profile().InitializeDailyMissionMilestoneRewardData();
  // Saved progress may already meet a target, so both checks run once at the start instead of
  // waiting for the next change. `MissionChanged` makes the first one look at every objective.
  CheckDailyMissionCompleted(MissionObjectiveType::MissionChanged);
  CheckDailyMissionMilestoneCompleted();
}

const List<Ref<DailyMissionData>>& DailyMissionManager::dailyMissions() const {
  return Profile().playerSave()->dailyMissionData.dailyMissions;
}

const List<Milestone>& DailyMissionManager::dailyMissionMilestoneRewards() const {
  return Week().dailyMissionMilestoneReward;
}

int DailyMissionManager::dailyMissionCount() const {
  return GameConfigManager::Instance()->generalConfig()->dailyMissionCount;
}

void DailyMissionManager::ResetDaily() {
  Profile().ResetDailyMissionData();
  PickDailyMissions();
}

void DailyMissionManager::ResetWeekly() { Profile().ResetDailyMissionMilestoneRewardData(); }

bool DailyMissionManager::IsMissionAvailable(const DailyMissionConfig& config) const {
  // A mission to upgrade a character is offered only while the player owns one that can still gain
  // levels. This is judged when the missions are picked, not again during the day.
  return config.objectiveType != MissionObjectiveType::CharacterUpgraded ||
         !Profile().GetLevelNotMaxedOwnedCharacters().empty();
}

void DailyMissionManager::PickDailyMissions() {
  List<std::string> ids;
  for (const auto& [id, mission] : GameConfigManager::Instance()->dailyMissionConfig.GetDict()) {
    if (IsMissionAvailable(*mission)) ids.Add(id);
  }
  Profile().SetDailyMissionsPicked(RandomUtil::GetRandomElements(ids, dailyMissionCount()));
  DailyMissionStatusChanged.SafeInvoke(*this, {});
}

int DailyMissionManager::GetDailyMissionScore(int idx) const {
  const Ref<DailyMissionData> mission = dailyMissions().ElementAtSafe(idx);
  // An index outside the list scores 0. The score is not capped, so it can exceed the row's
  // amount.
  return mission ? ScoreOf(*mission->config()) : 0;
}

void DailyMissionManager::OnDailyMissionDataChanged(const DailyMissionDataChangedEventArgs& args) {
  CheckDailyMissionCompleted(args.objectiveType);
}

void DailyMissionManager::CheckDailyMissionCompleted(MissionObjectiveType objectiveType) {
  // Works on a copy, because listeners of the event below run inside the loop and a new pick would
  // change the list.
  for (const Ref<DailyMissionData>& mission : dailyMissions().Copy()) {
    const Ref<DailyMissionConfig> row = mission->config();
    if (!row || mission->missionStatus != MissionStatus::Active) continue;
    if (objectiveType != MissionObjectiveType::MissionChanged && objectiveType != row->objectiveType) continue;
    // Reaching the amount is enough: with an amount of 3, a score of 2 is skipped and a score of 3
    // completes the mission.
    if (row->amount > static_cast<float>(ScoreOf(*row))) continue;
    // Set before the event, so that listeners already see the new status. The event is raised once
    // for each mission completed.
    mission->missionStatus = MissionStatus::MissionCompleted;
    DailyMissionStatusChanged.SafeInvoke(*this, {});
  }
}

void DailyMissionManager::CheckDailyMissionMilestoneCompleted() {
  for (const Milestone& milestone : dailyMissionMilestoneRewards()) {
    const Ref<DailyMissionMilestoneRewardConfig> row = milestone->config();
    if (!row || milestone->missionStatus != MissionStatus::Active) continue;
    // A milestone of an inactive pass stays Active even if its target is reached; one without a
    // pass depends on the count alone.
    if (!row->passId.empty() && !RewardPassManager::Instance()->IsPassActive(row->passId)) continue;
    // The count is of claimed missions, not completed ones. With a count of 5, milestones with
    // targets 3 and 5 are both completed in one pass of the loop.
    if (Week().completedCount >= row->target) milestone->missionStatus = MissionStatus::MissionCompleted;
  }
}

List<GameReward> DailyMissionManager::ClaimDailyMissionReward(int idx) {
  const Ref<DailyMissionData> mission = dailyMissions().ElementAtSafe(idx);
  // A second claim ends here, as the first one left the status at RewardClaimed.
  if (!mission || mission->missionStatus != MissionStatus::MissionCompleted) return {};
  // Status, count and milestones are all updated before Grant saves, so the save that holds the
  // reward also holds the claim. Granting first could save the reward with the mission still
  // claimable.
  mission->missionStatus = MissionStatus::RewardClaimed;
  ++Week().completedCount;
  CheckDailyMissionMilestoneCompleted();
  const List<GameReward> rewards = Grant(mission->config()->reward);
  DailyMissionStatusChanged.SafeInvoke(*this, {});
  return rewards;
}

List<GameReward> DailyMissionManager::ClaimAllDailyMissionReward() {
  List<GameReward> rewards;
  for (int idx = 0; idx < dailyMissionCount() && dailyMissions().HasIndex(idx); ++idx) {
    // Missions that are not completed add nothing. Each of the others is granted and saved on its
    // own; only the returned list is grouped.
    rewards.AddRange(ClaimDailyMissionReward(idx));
  }
  return ShopManager::GroupRewards(rewards);
}

List<GameReward> DailyMissionManager::ClaimMilestoneRward(int idx, const std::string& passId) {
  // `idx` counts within the milestones of this pass, not within the whole list. If the second and
  // fourth entries belong to the pass, index 1 is the fourth.
  const List<Milestone> ofPass = dailyMissionMilestoneRewards().Where(
      [&](const Milestone& milestone) { return milestone->config()->passId == passId; });
  if (ofPass.empty()) Log::Error("Weekly mission not found for pass:{}", passId);
  // An unknown pass or an index out of range gives null here, and so an empty result.
  const Milestone milestone = ofPass.ElementAtSafe(idx);
  if (!milestone || milestone->missionStatus != MissionStatus::MissionCompleted) return {};
  // Marked before Grant, which saves. The filtered list refers to the same records as the save, so
  // the mark is kept there.
  milestone->missionStatus = MissionStatus::RewardClaimed;
  return Grant(milestone->config()->reward);
}

}  // namespace tide
