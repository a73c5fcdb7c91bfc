/*
 * Tracks which stages are revealed, unlocked and cleared, and decides what opens next. A stage
 * gets its saved record when RevealStage runs; unlocking, claiming and clearing then change that
 * record. Finishing a stage goes through HandleRevealNextStages, which reveals the fixed
 * successors and, where the stage lists candidates, a seeded random choice. Two kinds of seed are
 * saved: one for that choice, and one per stage for its generated map. The daily and event picks
 * are stored here as well.
 */
#include "game/core/subtractive_random.h"
#include "game/core/timing/device_time_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/mapgen/random_map_generation_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"

namespace tide {
namespace {

using ProgressList = List<Ref<StageProgressData>>;

constexpr int kRandomStagesOnOffer = 2;

// Callers that dereference the result directly, such as the stamina and group lookups, need a
// stage that has a row.
Ref<StageConfig> StageRow(const std::string& stageId) { return GameConfigManager::Instance()->stageConfig[stageId]; }

List<Ref<StageConfig>> StagesOfGroup(const std::string& groupId) {
  return GameConfigManager::Instance()->GetStagesWithGroupId(groupId);
}

/// The revealed stage of type `Normal` with the highest order, the first among equals; or none.
Ref<StageProgressData> FurthestRevealed(const ProgressList& records) {
  Ref<StageProgressData> furthest;
  for (const Ref<StageProgressData>& record : records) {
    const Ref<StageConfig> stage = record->stageConfig();
    if (!stage || !record->revealed || stage->type != StageType::Normal) continue;
    if (!furthest || stage->stageOrder > furthest->stageConfig()->stageOrder) furthest = record;
  }
  return furthest;
}

}  // namespace

// Without a saved record the caller gets a fresh one that isn't stored, so changes made to it are
// lost. Code that must keep a change has to be sure the stage was revealed before.
Ref<StageProgressData> PlayerSaveManager::GetStageProgressData(const std::string& stageId) const {
  const Ref<StageProgressData> saved = stageProgressData().Get(stageId);
  return saved ? saved : MakeRef<StageProgressData>(stageId);
}

ProgressList PlayerSaveManager::GetStageGroupProgressData(const std::string& stageId) const {
  List<Ref<StageConfig>> stages = StagesOfGroup(StageRow(stageId)->groupId);
  // Ordered by difficulty, so positions in the result run from the easiest stage to the hardest.
  stages.SortBy([](const Ref<StageConfig>& stage) { return stage->difficulty; });
  return stages.Select([this](const Ref<StageConfig>& stage) { return GetStageProgressData(stage->id); });
}

ProgressList PlayerSaveManager::RandomStageProgressData() const {
  return stageProgressData().Values().Where([](const Ref<StageProgressData>& record) {
    return record->revealed && record->stageConfig()->ShouldGenerateMap();
  });
}

bool PlayerSaveManager::IsStageGroupUnlocked(const std::string& groupId) const {
  return StagesOfGroup(groupId).Any([this](const Ref<StageConfig>& stage) { return IsStageUnlocked(stage->id); });
}

bool PlayerSaveManager::IsEnoughStaminaForStage(const std::string& stageId) const {
  return Stamina() >= StageRow(stageId)->playCost;
}

bool PlayerSaveManager::IsStagePlayable(const std::string& stageId) const {
  return IsStageRevealed(stageId) && IsStageUnlocked(stageId) && IsEnoughStaminaForStage(stageId);
}

List<Ref<StageAchievementData>> PlayerSaveManager::GetStageAchievementData(const std::string& stageId) const {
  return GetStageProgressData(stageId)->StageAchievementData();
}

bool PlayerSaveManager::IsAchievementClaimed(const std::string& stageId, const std::string& achievementId) const {
  return IsStageUnlocked(stageId) && GetStageProgressData(stageId)->claimedAchievementIds.Contains(achievementId);
}

void PlayerSaveManager::ClaimStageAchievement(const std::string& stageId, const std::string& achievementId) {
  // The unlock test matters for more than permission: an unlocked stage has a saved record, so the
  // id added below isn't written to a throwaway one.
  if (!IsStageUnlocked(stageId) || IsAchievementClaimed(stageId, achievementId)) return;
  GetStageProgressData(stageId)->claimedAchievementIds.Add(achievementId);
}

// Does nothing for an unknown or already revealed stage. A hidden stage gets a new record in place
// of its old one, so its cleared state and claimed achievements start afresh when it is offered
// again.
void PlayerSaveManager::RevealStage(const std::string& stageId) {
  const Ref<StageConfig> stage = StageRow(stageId);
  if (!stage || IsStageRevealed(stageId)) return;
  const auto record = MakeRef<StageProgressData>(stageId);
  record->revealed = true;
  // A stage without a cost opens at once and is flagged as new here; for the others UnlockStage
  // does both after payment.
  record->unlocked = stage->unlockCost <= 0;
  stageProgressData()[stageId] = record;
  if (record->unlocked) playerSave_->newStageFlags.Add(stageId);
}

// For a stage with no saved record this changes only a temporary one and so has no effect.
void PlayerSaveManager::HideStage(const std::string& stageId) { GetStageProgressData(stageId)->revealed = false; }

bool PlayerSaveManager::UnlockStage(const std::string& stageId) {
  // An already unlocked stage returns false as well, so it can't be paid for twice.
  if (!IsStageRevealed(stageId) || IsStageUnlocked(stageId)) return false;
  const Ref<StageConfig> stage = StageRow(stageId);
  const Currency cost{stage->unlockCostType, stage->unlockCost};
  if (!CheckCost(cost)) return false;
  SpendCost(cost);
  GetStageProgressData(stageId)->unlocked = true;
  playerSave_->newStageFlags.Add(stageId);
  Save();
  return true;
}

void PlayerSaveManager::ClearStage(const std::string& stageId) {
  if (IsStageUnlocked(stageId)) GetStageProgressData(stageId)->cleared = true;
}

void PlayerSaveManager::HandleRevealNextStages(const std::string& stageId) {
  if (!IsStageUnlocked(stageId)) return;
  Ref<StageConfig> reference = StageRow(stageId);
  for (const std::string& nextId : reference->nextStageIds) RevealStage(nextId);

  if (reference->ShouldGenerateMap()) {
    // The choice seed is renewed before RevealRandomStages reads it, so finishing a generated
    // stage brings a new choice. The map seed must go while `reference` is still the finished
    // stage, as the next line may replace it.
    RenewStageRandomSeed();
    RemoveMapRandomSeed(reference->id);
    // A generated stage hands over to the furthest revealed normal stage, whose candidates are
    // then used for the next choice.
    if (const auto furthest = FurthestRevealed(stageProgressData().Values())) reference = furthest->stageConfig();
  }
  if (!reference->nextRandomStageIds.empty()) RevealRandomStages(reference->nextRandomStageIds);
  for (const std::string& feature : reference->unlockFeatures) UnlockFeature(feature);
}

// Replaces the random stages on offer with up to two of the candidates. The same seed and the same
// list give the same picks. The list is taken by value because drawn entries are removed from it.
void PlayerSaveManager::RevealRandomStages(List<std::string> candidates) {
  // The old offers are hidden first, since RevealStage skips a stage that is still revealed and so
  // wouldn't reset one that is picked again.
  for (const Ref<StageProgressData>& record : RandomStageProgressData()) record->revealed = false;

  SubtractiveRandom generator(GetStageRandomSeed());
  for (int revealed = 0; revealed < kRandomStagesOnOffer && !candidates.empty();) {
    // Take A, an empty id, B and C: a draw of 5 gives 5 % 4 = 1, the empty id, which is removed
    // without counting. A draw of 4 then gives 4 % 3 = 1, which is B.
    const int index = generator.Next() % candidates.count();
    const std::string stageId = candidates[index];
    candidates.RemoveAt(index);
    if (stageId.empty()) continue;
    RevealStage(stageId);
    ++revealed;
  }
}

void PlayerSaveManager::DebugClearStage(const std::string& stageId) {
  RevealStage(stageId);
  // Needs a stage with a config row or an existing record, as RevealStage creates nothing for an
  // unknown id.
  const Ref<StageProgressData> record = stageProgressData().At(stageId);
  // Set whatever the stage costs, and before HandleRevealNextStages, which returns early for a
  // locked stage.
  record->unlocked = true;
  record->cleared = true;
  playerSave_->newStageFlags.Add(stageId);
  HandleRevealNextStages(stageId);
  Save();
}

// A story stage is followed by the next order, so 7 leads to 8; an event stage by the next
// difficulty within its group. Other categories have no successor, and the last stage of a line
// gives null.
Ref<StageConfig> PlayerSaveManager::GetNextStage(const Ref<StageConfig>& current) const {
  if (!current) return nullptr;
  return GameConfigManager::Instance()->stageConfig.GetValues().Find([&](const Ref<StageConfig>& stage) {
    if (stage->category != current->category) return false;
    if (stage->category == StageCategory::Story) return stage->stageOrder == current->stageOrder + 1;
    return stage->category == StageCategory::Event && stage->groupId == current->groupId &&
           stage->difficulty == current->difficulty + 1;
  });
}

// Groups the saved records of normal stages by group id, takes the group with the highest season
// order and returns its furthest revealed stage. If that group has none revealed the result is
// null, without falling back to an earlier season.
Ref<StageProgressData> PlayerSaveManager::UpdateLastStage() const {
  Map<std::string, ProgressList> seasons;
  for (const auto& [stageId, record] : stageProgressData()) {
    const Ref<StageConfig> stage = GameConfigManager::Instance()->stageConfig.GetDict().Get(stageId);
    if (!stage) {
      Log::Error("Stage config not found:{}", stageId);
    } else if (!stage->groupId.empty() && stage->type == StageType::Normal) {
      seasons[stage->groupId].Add(record);
    }
  }
  List<std::string> latestFirst = seasons.Keys();
  // Negating the order puts the latest season first: orders 3 and 5 become -3 and -5, and -5 sorts
  // ahead. Widening to 64 bits keeps the negation of the smallest int from overflowing.
  latestFirst.SortBy([](const std::string& groupId) { return -int64_t{StageDataManager::GetSeasonOrder(groupId)}; });
  return FurthestRevealed(seasons.Get(latestFirst.ElementAtSafe(0)));
}

Ref<DailyEventStageData> PlayerSaveManager::GetSpecialGameModeData(const StageConfig& stage) const {
  List<Ref<DailyEventStageData>> picks;
  if (const std::optional<DailyEventSchedule>& schedule = playerSave_->pickedDailyEventSchedule) {
    // A group may be picked on several days, and the menus show today's pick.
    const DayOfWeek today = ToDateTime(DeviceTimeManager::Instance()->QueryDeviceTimeInSecond()).dayOfWeek();
    picks = schedule->Get(static_cast<int>(today));
    // Today's picks are added a second time here, which does no harm because Find stops at the
    // first match.
    for (const auto& [day, picksOfDay] : *schedule) picks.AddRange(picksOfDay);
  }
  for (const auto& [eventId, event] : playerSave_->gameEventData) {
    if (event.pickedEvents) picks.AddRange(*event.pickedEvents);
  }
  return picks.Find([&](const Ref<DailyEventStageData>& pick) { return pick->groupId == stage.groupId; });
}

void PlayerSaveManager::SetNewPickedSpecialGameModeStages(DailyEventSchedule schedule) {
  const auto previous = std::exchange(playerSave_->pickedDailyEventSchedule, schedule);
  // Old flags go before new ones are set, so a group that is in both schedules ends up flagged as
  // new.
  for (const auto& [day, picks] : previous.value_or(DailyEventSchedule())) {
    for (const Ref<DailyEventStageData>& pick : picks) RemoveNewStageFlag(pick->groupId);
  }
  for (const auto& [day, picks] : schedule) {
    for (const Ref<DailyEventStageData>& pick : picks) {
      playerSave_->newStageFlags.Add(pick->groupId);
      for (const Ref<StageConfig>& stage : StagesOfGroup(pick->groupId))
        GetStageProgressData(stage->id)->cleared = false;
    }
  }
}

int PlayerSaveManager::GetMapRandomSeed(const std::string& stageId) {
  Map<std::string, int>& seeds = playerSave_->randomStageMapSeeds;
  // Drawn on first request and then kept, so later requests get the same seed until
  // RemoveMapRandomSeed drops it.
  if (!seeds.Contains(stageId)) seeds[stageId] = Random::Range(0, kMaxInt);
  return seeds.At(stageId);
}

void PlayerSaveManager::RemoveMapRandomSeed(const std::string& stageId) {
  const int* seed = playerSave_->randomStageMapSeeds.Find(stageId);
  if (!seed) return;
  const Ref<StageConfig> stage = StageRow(stageId);
  // The seed is needed to find the map's file, so the file is removed before the entry, after
  // which the `seed` pointer would dangle. Without a config row the stage id serves as the map id.
  RandomMapGenerationManager::RemoveMapPathDataFile(
      stage ? RandomMapGenerationManager::GetRandomMapId(*stage) : stageId, *seed);
  playerSave_->randomStageMapSeeds.Remove(stageId);
}

int PlayerSaveManager::GetStageRandomSeed() {
  // Seeds are drawn from 0 upwards, which leaves negative values free to mean that none has been
  // drawn yet.
  if (playerSave_->randomStageSeed < 0) RenewStageRandomSeed();
  return playerSave_->randomStageSeed;
}

void PlayerSaveManager::RenewStageRandomSeed() { playerSave_->randomStageSeed = Random::Range(0, kMaxInt); }

}  // namespace tide
