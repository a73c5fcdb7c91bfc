/*
 * Applies trigger actions that change the state of the stage, such as counters, variables,
 * rewards, timers and objectives, plus one that writes to the player's save. Most functions are a
 * single step on StageDataManager or on the stage data it holds. The counters and variables share
 * SetValue, which combines the old value with the action's operand and refuses results that are
 * not finite. What is written here is what the trigger conditions read on a later poll.
 */
#include "game/core/property_changing_notifier.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/countdown_timer_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/survival/clock/survival_upkeep.h"
#include "game/world/game_utils.h"
#include "game/world/map/map_terrain.h"

namespace tide::TriggerActions {
namespace {

constexpr const char* kDefaultObjective = "DefaultMissionObjectiveId";
// As a team number in a reset action, this stands for the whole table.
constexpr int kAllTeams = -1;

// Plain arithmetic without checks: dividing by zero yields an infinity or NaN here, and SetValue
// is what filters it out.
float Combine(float target, VariableAssignmentMode mode, float value) {
  switch (mode) {
    case VariableAssignmentMode::SetTo: return value;
    case VariableAssignmentMode::Add: return target + value;
    case VariableAssignmentMode::Subtract: return target - value;
    case VariableAssignmentMode::Multiply: return target * value;
    case VariableAssignmentMode::Divide: return target / value;
  }
  return target;
}

// Updates one whole-number tally through float arithmetic, so that fractional operands work: a
// tally of 7 multiplied by 1.5 is 10.5 before ToInt makes it whole again. Floats hold whole
// numbers exactly only up to 16,777,216, so larger tallies may lose their last digits.
template <class Number>
void SetCount(Map<std::string, Number>& counts, const std::string& id, VariableAssignmentMode mode,
              const FloatVar& value) {
  const float operand = value.Evaluate();
  counts[id] = static_cast<Number>(ToInt(SetValue(static_cast<float>(counts.Get(id)), mode, operand)));
}

// Resetting all teams drops the table itself, while resetting one team empties its counts and
// keeps its entry. A table or team that does not exist is left that way, not created.
void ResetTeamCounts(std::optional<Map<int, StageData::EntityCounts>>& table, int team) {
  if (team == kAllTeams) {
    table.reset();
  } else if (table && table->Contains(team)) {
    table->At(team).clear();
  }
}

}  // namespace

// Keeps the old value when the result is infinite or NaN: 10 divided by 4 gives 2.5, but 10
// divided by 0 stays 10. Callers can therefore store the result without a check, as long as the
// old value was finite.
float SetValue(float target, VariableAssignmentMode mode, float value) {
  const float result = Combine(target, mode, value);
  return std::isfinite(result) ? result : target;
}

void SetFood(const SetFoodActionParams& params) {
  const auto food = static_cast<float>(params.quantity);
  if (!params.initialize) return StageDataManager::Instance()->SetFood(food);
  // Initializing writes the field directly instead of going through SetFood, and then sends the
  // notification itself. The same amount is passed twice, so a listener comparing the two sees no
  // gain or loss.
  StageDataManager::Instance()->GetStageData()->food = food;
  PropertyChangingNotifier::Instance()->NotifyPropertyChanging<float>(StageDataManager::Instance(), "Food", food, food);
}

void SetKillCount(const SetKillCountActionParams& params) {
  // Indexing by team adds an entry for a team that has none yet, so the action also works before
  // that team's first kill.
  SetCount(StageDataManager::Instance()->KillCountTable()[params.team], params.killCountEntityId, params.mode,
           params.value);
}

void SetDeathCount(const SetDeathCountActionParams& params) {
  SetCount(StageDataManager::Instance()->DeathCountTable()[params.team], params.deathCountEntityId, params.mode,
           params.value);
}

void SetGatherCount(const SetGatherCountActionParams& params) {
  SetCount(StageDataManager::Instance()->ResourceGatheredCount(), params.resId, params.mode, params.value);
}

void SetCraftCount(const SetCraftCountActionParams& params) {
  SetCount(StageDataManager::Instance()->ItemCraftedCount(), params.itemId, params.mode, params.value);
}

void SetStageModifier(const SetStageModifierActionParams& params) {
  StageDataManager::Instance()->StageGlobalBuff().upkeepConsumptionModifier = params.upkeepConsumption.Evaluate();
  // Must come after the upkeep modifier is stored, so that the update runs with the new value in
  // place. The durability modifier below gets no such call.
  SurvivalUpkeep::Instance()->UpdateUpkeepConsumption();
  StageDataManager::Instance()->StageGlobalBuff().weaponDurabilityModifier = params.weaponDurability.Evaluate();
}

// Merges the reward into a similar one if the list has it, and appends it otherwise. An item value
// of 20 added to a similar reward of 30 leaves one entry of 50. The bonus list itself must already
// exist.
void SetStageReward(const SetStageRewardActionParams& params) {
  const GameReward& added = params.addGameReward;
  List<GameReward>& rewards = *StageDataManager::Instance()->GetStageData()->bonusReward;
  const int index = rewards.FindIndex([&](const GameReward& reward) { return reward.IsSimilar(added); });
  if (index < 0) return rewards.Add(added);
  GameReward& similar = rewards[index];
  // Saturating sums stop at the limit of the type, so repeated rewards cannot wrap round to a
  // negative amount.
  similar.itemValue = SaturatedSum(similar.itemValue, added.itemValue);
  similar.currency.value = SaturatedSum(similar.currency.value, added.currency.value);
}

void SetStageRewardMultipier(const SetStageRewardMultiplierActionParams& params) {
  // Replaces the multiplier rather than multiplying onto it: after 2 and then 3 it is 3, not 6.
  StageDataManager::Instance()->GetStageData()->stageRewardMultiplier = params.rewardMultiplier.Evaluate();
}

// Duration and description matter only to Start; the other actions find the timer by its id. Pause
// and Unpause are one call with opposite flags.
void SetCountdownTimer(const SetCountdownTimerActionParams& params) {
  const Handle<CountdownTimerManager> timers = CountdownTimerManager::Instance();
  switch (params.action) {
    case CountdownTimerAction::Start: return timers->StartTimer(params.id, params.duration, params.desc);
    case CountdownTimerAction::Stop: return timers->StopTimer(params.id);
    case CountdownTimerAction::Pause: return timers->PauseTimer(params.id, true);
    case CountdownTimerAction::Unpause: return timers->PauseTimer(params.id, false);
  }
}

void SetSwitch(const SetSwitchActionParams& params) {
  StageDataManager::Instance()->SetSwitch(params.switchIndex, params.value);
}

void SetVariable(const SetVariableActionParams& params) {
  const float value =
      SetValue(StageDataManager::Instance()->Variables().Get(params.variableId), params.mode, params.value.Evaluate());
  StageDataManager::Instance()->Variables()[params.variableId] = value;
  const Handle<TriggerManager> triggers = TriggerManager::Instance();
  // The name is needed only for the message, so its lookup through the stage settings is skipped
  // when logging is off.
  if (!triggers->debugLog) return;
  const std::string name =
      StageDataManager::Instance()->enterStageArgs()->stage()->stageSettings->variableNames.Get(params.variableId);
  triggers->DebugLog(fmt::format("Set variable:{} to {}", name, value));
}

// Creates or updates one objective. An existing record is edited in place, so fields that are not
// assigned here keep their values.
void SetMissionObjective(const SetMissionObjectiveActionParams& params) {
  const std::string key = params.id.empty() ? kDefaultObjective : params.id;
  Ref<StageMissionObjectiveData> objective = StageDataManager::Instance()->MissionData()->missionObjectives.Get(key);
  if (!objective) objective = MakeRef<StageMissionObjectiveData>();
  objective->id = key;
  objective->cleared = params.cleared;
  // Clearing an objective leaves its description, optional flag and variables alone, so the action
  // that clears it need not repeat them.
  if (!params.cleared) {
    // The description takes the id as the action gave it, not the key, so the default key never
    // becomes a description.
    objective->desc = params.id;
    objective->optional = params.optional;
    objective->variables = {params.variable1, params.variable2, params.variable3};
    // A negative index marks an unused slot: 4, -1 and 2 leave 4 and 2.
    objective->variables.RemoveAll([](int index) { return index < 0; });
  }
  StageDataManager::Instance()->UpdateMissionObjective(key, objective);
}

void SetAchievementCleared(const SetAchievementActionParams& params) {
  StageDataManager::Instance()->SetAchievementCleared(params.id);
}

void SetPlayerSave(const SetPlayerSaveSwitchActionParams& params) {
  // This goes into the player's save, not the stage data. The PlayerSaveSwitch condition reads the
  // same map and takes only a boolean as true.
  PlayerSaveManager::Instance()->playerSave()->triggerData[params.key] = params.value;
}

void ResetGameData(const ResetGameDataActionParams& params) {
  // Works on the optional containers of the stage data directly, because a reset drops a container
  // as a whole instead of zeroing its entries.
  StageData& data = *StageDataManager::Instance()->GetStageData();
  if (params.killCount) ResetTeamCounts(data.killCountTable, params.killCountTeam);
  if (params.deathCount) ResetTeamCounts(data.deathCountTable, params.deathCountTeam);
  if (params.gatherCount) data.resourceGatheredCount.reset();
  if (params.craftCount) data.itemCraftedCount.reset();
  if (params.fog) {
    // The rectangle spans the bounds of the whole terrain, so fog cannot be reset for just a part
    // of the map.
    const Bounds world = MapTerrain::Instance()->worldBounds();
    GameUtils::SetFogAtRect(world.min(), world.max(), true);
  }
}

void SetCommandAvailability(const SetCommandAvailabilityActionParams& params) {
  for (const std::string& command : params.commands)
    StageDataManager::Instance()->SetCommandAvailiblity(command, params.enable);
}

}  // namespace tide::TriggerActions
