#include "game/core/scenes/scene_loading_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "platform/crash_reporter.h"

namespace tide {
namespace {

constexpr int kLogLinesInCrashReports = 1000;

/// What an idle stage pays for the resources that were gathered in it.
List<GameReward> GatheredResourceRewards() {
  List<GameReward> rewards;
  for (const auto& [resourceId, amount] : StageDataManager::Instance()->ResourceGatheredCount()) {
    Log::Info(Format("{0} : {1}", resourceId, amount));
    const Ref<SurvivalItemConfig> item = GameConfigManager::Instance()->itemConfig[resourceId];
    const auto worth = item ? item->GetParameters<SurvivalItemConfig::CurrencyValueParams>() : nullptr;
    if (worth) rewards.Add(GameReward({worth->currencyType, ToInt(std::trunc(double{amount}) * ToInt(worth->value))}));
  }
  return rewards;
}

Ref<StageCompletionData> NewResult(const std::string& stageId, bool victory) {
  const auto result = MakeRef<StageCompletionData>();
  result->stageId = stageId;
  result->victory = victory;
  result->elapsedUnscaledRealTime = StageDataManager::Instance()->ElapsedUnscaledRealTime();
  return result;
}

}  // namespace

bool PlayerSaveManager::EnterStage(const StageConfig& stage, bool needStamina, bool newStage) {
  List<std::string> squad =
      stage.presetCharacters.count() == stage.characterSlot ? stage.presetCharacters : SelectedCharacters();
  squad.resize(Clamp(stage.characterSlot, 0, squad.count()));

  const auto args = MakeRef<EnterStageArgs>();
  args->stageId = stage.id;
  args->selectedCharacters = squad;
  return EnterStage(args, needStamina, newStage);
}

bool PlayerSaveManager::EnterStage(Ref<EnterStageArgs> args, bool needStamina, bool newStage) {
  // The loader drops a request while it unloads, so a second tap would be charged for nothing.
  if (SceneLoadingManager::sceneUnloading()) return false;
  const bool charged = needStamina && newStage;
  if (charged && !IsStagePlayable(args->stageId)) return false;
  if (args->selectedCharacters && args->selectedCharacters->empty()) return false;

  const Ref<StageConfig> stage = args->stage();
  args->savePoint = newStage ? SavePoint::kFresh : SavePoint::kRunning;
  if (stage->ShouldGenerateMap()) args->randomSeed = GetMapRandomSeed(stage->id);
  if (charged) SpendStamina(stage->playCost);
  playerSave_->lastPlayingStageId = stage->id;
  playerSave_->lastPlayingStageIdsByCategory[stage->category] = stage->id;
  const Ref<DailyEventStageData> pick = GetSpecialGameModeData(*stage);
  args->rewardMultiplier = pick && pick->isDoubleReward ? 2 : 1;

  StageStateManager::Instance()->EnterStage(args);
  if (newStage) LogStageStart(*args);
  ResetStageSpecificLimit();
  CrashReporter::Current().SetLogBufferSize(kLogLinesInCrashReports);
  return true;
}

void PlayerSaveManager::ReleaseStageSave(const std::string& stageId) {
  const Ref<StageConfig> stage = GameConfigManager::Instance()->stageConfig[stageId];
  playerSave_->lastPlayingStageId.clear();
  if (stage) playerSave_->lastPlayingStageIdsByCategory.Remove(stage->category);
}

void PlayerSaveManager::DeleteStageSave(const std::string& stageId) {
  ReleaseStageSave(stageId);
  // The profile lets go of the save points first: one that still named them, after a failed write or a kill,
  // would carry on with a stage that is no longer there. A write that fails, as on a full disk, is logged and
  // keeps them, since the file still names them; the player goes on all the same.
  if (!Guarded([this] { Save(); })) return;
  StageSaveManager::DeleteSavePoint(SavePoint::kRunning, stageId);
  StageSaveManager::DeleteSavePoint(SavePoint::kReserved, stageId);
}

void PlayerSaveManager::GameOver(const std::string& stageId) { StoreResult(NewResult(stageId, false)); }

void PlayerSaveManager::Victory(const std::string& stageId, List<Ref<StageAchievementData>> achievements,
                                const StageData& stageData) {
  const Ref<StageProgressData> progress = GetStageProgressData(stageId);
  for (const Ref<StageAchievementData>& achievement : achievements) {
    if (progress->claimedAchievementIds.Contains(achievement->id)) achievement->claimed = true;
  }

  const Ref<StageCompletionData> result = NewResult(stageId, true);
  result->achievementData = std::move(achievements);
  result->firstTime = !progress->cleared;
  result->rewardMultiplier = stageData.GetStageRewardMultiplier() *
                             StageDataManager::Instance()->statModifiers.stageRewardMultiplier.GetValue();
  result->bonusRewards = stageData.bonusReward;

  const Ref<StageConfig> stage = result->stageConfig();
  if (const Ref<DailyEventStageData> pick = stage ? GetSpecialGameModeData(*stage) : nullptr)
    pick->isDoubleReward = false;
  StoreResult(result);
}

void PlayerSaveManager::StoreResult(Ref<StageCompletionData> result) {
  playerSave_->stageCompletionDict[result->stageId] = result;
  Save();
  LogStageEnd(result->stageId, result->victory);
}

Ref<StageCompletionData> PlayerSaveManager::GetStageCompletionData(const std::string& stageId) const {
  return playerSave_->stageCompletionDict.Get(stageId);
}

void PlayerSaveManager::ProcessStageReward(const std::string& stageId) {
  const Ref<StageCompletionData> result = GetStageCompletionData(stageId);
  if (!result) return;
  playerSave_->lastGameVictory = result->victory && TutorialPassed();
  playerSave_->lastVictoryStage = playerSave_->lastGameVictory ? result->stageId : "";
  RemoveNewStageFlag(result->stageConfig()->groupId);
  RemoveNewStageFlag(result->stageId);
  playerSave_->stageCompletionDict.Remove(result->stageId);
  if (!result->victory) return;
  // The file holds the result unpaid or paid in full, never in part. The same write lets go of the stage's save
  // points, which hold the stage before its victory: after a kill before they are deleted, a start must not carry
  // on with them and pay the victory again. Before this write, they are what wins it again, paid once.
  SaveAfter([&] {
    ReleaseStageSave(result->stageId);
    PayVictory(*result);
  });
}

void PlayerSaveManager::PayVictory(const StageCompletionData& result) {
  const Ref<StageConfig> stage = result.stageConfig();
  if (stage->type == StageType::Idle) SendRewards(GatheredResourceRewards());
  if (result.firstTime) SendRewards(result.GetFirstTimeRewards());
  SendRewards(result.GetRewards());
  for (const Ref<StageAchievementData>& achievement : result.achievementData) {
    if (!achievement->cleared || IsAchievementClaimed(stage->id, achievement->id)) continue;
    const auto settings = stage->GetAchievements().Find(
        [&](const Ref<StageAchievementSettings>& listed) { return listed->id == achievement->id; });
    if (!settings) continue;
    SendRewards(settings->rewards);
    ClaimStageAchievement(stage->id, achievement->id);
  }

  ClearStage(stage->id);
  HandleRevealNextStages(stage->id);
  if (stage->category == StageCategory::Event) SetDailyEventCompleted(DailyEventCompleted() + 1);
  if (stage->category != StageCategory::Endless && stage->category != StageCategory::Special) {
    SetDailyStageCompleted(DailyStageCompleted() + 1);
  }
}

List<GameReward> PlayerSaveManager::ProcessStageBoostedReward(StageCompletionData& result) {
  if (!result.boostedCoinReward || result.boostedCoinRewardClaimied) return {};
  result.boostedCoinRewardClaimied = true;
  const List<GameReward> coins = result.GetRewards().Where(
      [](const GameReward& reward) { return reward.currency.currencyType == CurrencyType::Coin; });
  SendRewards(coins);
  return coins;
}

}  // namespace tide
