/*
 * Registers the columns of a stage row, loads the settings asset it names and answers questions
 * that need other tables or the player's save. Initialize has to run before stageSettings is read.
 * Reward rows are not kept in the stage: each call looks them up by id through GameConfigManager.
 */
#include "game/data/stages/stage_config.h"

#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_reward_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/triggers/trigger_config.h"

namespace tide {

REFLECT(StageConfig::RandomMapParams) { FIELD(randomMapConfigId).RefersTo("RandomMapConfig"); }

REFLECT(StageConfig) {
  FIELD(available);
  FIELD(groupId);
  FIELD(eventId).RefersTo("EventConfig");
  FIELD(stageOrder);
  FIELD(stageDisplayId);
  FIELD(sceneName);
  FIELD(stageSettingsPath).RefersTo("asset");
  FIELD(type);
  FIELD(category);
  FIELD(tags);
  FIELD(playCost);
  FIELD(enemyHpMultiplier);
  FIELD(enemyAttackMultiplier);
  FIELD(enableHpRecovery);
  FIELD(defaultRevealed);
  FIELD(skipRecruitIslandType);
  FIELD(unlockCostType);
  FIELD(unlockCost);
  FIELD(nextStageIds).RefersTo("StageConfig");
  FIELD(nextRandomStageIds).RefersTo("StageConfig");
  FIELD(dayTemperatureVar);
  FIELD(nightTemperatureVar);
  FIELD(presetCharacters).RefersTo("CharacterConfig");
  FIELD(characterSlot);
  FIELD(difficulty);
  FIELD(replenishResource);
  FIELD(disableGameOver);
  FIELD(groupThumbnail);
  FIELD(unlockFeatures);
  FIELD(bgm);
  FIELD(nightBgm);
  FIELD(unlockFortressHologram);
  FIELD(firstTimeRewardId).RefersTo("StageRewardConfig");
  FIELD(replayRewardId).RefersTo("StageRewardConfig");
}

void StageConfig::Initialize() {
  if (!stageSettingsPath.empty()) stageSettings = Assets::Load<StageSettings>(stageSettingsPath);
  // An empty path or a load that gives none ends up with default settings, so the loop below and
  // GetAchievements can dereference the pointer without a check.
  if (!stageSettings) stageSettings = MakeRef<StageSettings>();
  Set<std::string> seen;
  for (const Ref<TriggerConfig>& trigger : stageSettings->triggers) {
    // A repeated id is logged, not refused: both triggers stay in the list, and FindTrigger
    // reaches only the first.
    if (!seen.Add(trigger->id)) Log::Error("Duplicate trigger id:{} from {}", trigger->desc, id);
  }
}

Ref<StageRewardConfig> StageConfig::firstTimeReward() const {
  return GameConfigManager::Instance()->stageRewardConfig[firstTimeRewardId];
}

Ref<StageRewardConfig> StageConfig::replayReward() const {
  return GameConfigManager::Instance()->stageRewardConfig[replayRewardId];
}

List<GameReward> StageConfig::GetFirstTimeRewards() const {
  const Ref<StageRewardConfig> row = firstTimeReward();
  // A stage without a reward row gives an empty list, so callers can loop over the result
  // unchecked.
  return row ? row->rewards : List<GameReward>();
}

List<GameReward> StageConfig::GetRewards() const {
  const Ref<StageRewardConfig> row = replayReward();
  return row ? row->rewards : List<GameReward>();
}

bool StageConfig::skippable() const {
  return skipRecruitIslandType == SkipRecruitIslandType::Never ||
         PlayerSaveManager::Instance()->playerSave()->recruitIslandUnlocked;
}

bool StageConfig::ShouldGenerateMap() const {
  const Ref<RandomMapParams> randomMap = GetParameters<RandomMapParams>();
  // The type alone is not enough: a Survival stage whose parameters name no map row gives false.
  if (!randomMap || randomMap->randomMapConfigId.empty()) return false;
  using enum StageType;
  // Compared by exact value, so Normal, RecruitIsland, Endless and Idle give false even with a map
  // id.
  return List<StageType>{Random, Survival, Defense, Bounty, TreasureHunt, Escape}.Contains(type);
}

}  // namespace tide
