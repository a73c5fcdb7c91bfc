/*
 * Decides whether a single trigger condition holds at this moment. CheckCondition picks a test by
 * kind, Check casts the parameters to the class which that test takes, and the test reads a live
 * value from one of the managers. Numeric tests end in Compare, which narrows the numbers to float
 * and applies the configured comparison. Nothing is remembered between calls, so each poll sees
 * the current state.
 */
#include "game/stage/triggers/trigger_conditions.h"

#include "game/core/quality/power_save.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/countdown_timer_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide::TriggerConditions {
namespace {

// Takes doubles so that integer counts and float times can be passed alike. The total stays 0
// unless the caller gives one, and only ArriveLocation does; with the other tests, `All` therefore
// asks whether the measured value is about 0.
bool Compare(ValueComparisonMode mode, double measured, double configured, double total = 0) {
  return HandleValueComparsionMode(mode, static_cast<float>(measured), static_cast<float>(configured),
                                   static_cast<float>(total));
}

bool ArriveLocation(const ArriveLocationConditionParams& params) {
  const auto inside = EntityManager::Instance()->GetEntities({.locationId = params.location,
                                                              .entityConfigId = params.entityId,
                                                              .entityType = params.entityType,
                                                              .propertyFlag = params.property,
                                                              .team = params.team});
  // For `All`, the number inside must match the number of living survival characters: with 3
  // alive, 2 inside fails and 3 passes. The total does not depend on the entity filters above.
  return Compare(params.comparison, inside.count(), params.quantity,
                 CharacterControlManager::Instance()->aliveSurvivalCharacters.count());
}

bool Gather(const GatherConditionParams& params) {
  return Compare(params.comparison, StageDataManager::Instance()->GetResourceGatheredCount(params.itemId),
                 params.quantity);
}

bool Craft(const CraftConditionParams& params) {
  return Compare(params.comparison, StageDataManager::Instance()->GetItemCraftedCount(params.itemId), params.quantity);
}

bool Cook(const CookConditionParams& params) {
  // One running total covers all food, so there is no item id to look up as in Gather and Craft.
  return Compare(params.comparison, StageDataManager::Instance()->FoodProduced(), params.juice);
}

bool Inventory(const InventoryConditionParams& params) {
  const Handle<Unit> hero = CharacterControlManager::Instance()->survivalCharacters.ElementAtSafe(params.charIdx);
  // An index outside the character list and a dead hero both fail the test.
  if (!hero || hero->isDead()) return false;
  const SurvivalItemStorage& inventory = *hero->survivalActor->inventory;
  // A negative slot searches the whole inventory for the item; otherwise only the given slot is
  // looked at.
  const Ref<SurvivalItemData> stack = params.slotIdx < 0 ? inventory.GetFirstItemWithConfigId(params.itemId)
                                                         : inventory.GetItemData().ElementAtSafe(params.slotIdx);
  // The id is compared again because a given slot may hold some other item.
  return stack && stack->itemConfigId == params.itemId;
}

bool MainCamp(const MainCampConditionParams& params) {
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  // Without a camp the test fails whatever the comparison, even one such as "less than 5" that a
  // quantity of 0 would meet.
  return camp && Compare(params.comparison, camp->GetItemQuantity(params.itemId), params.quantity);
}

// Counts the ids that pass the test, not their tallies: with 5 of one id and 2 of another, both
// passing, the result is 2.
int CountKinds(const StageData::EntityCounts& counts, const std::function<bool(const EntityConfig&)>& test) {
  return counts.Keys().CountIf([&](const std::string& id) {
    const Ref<EntityConfig> row = GameConfigManager::Instance()->entityConfig[id];
    // An id with no row in the entity config is skipped.
    return row && test(*row);
  });
}

// The first filter that is set wins: entity id, then type, then property. An id gives its own
// tally, a type or property gives the number of different ids that match, and no filter gives the
// sum of all tallies. With tallies of 5 and 2, the last case yields 7.
int CountCasualties(const CasualtyConditionParams& params, const StageData::EntityCounts& counts) {
  if (params.useEntityId()) return counts.Get(params.entityId);
  if (params.entityType != EntityType::None)
    return CountKinds(counts, [&](const EntityConfig& row) { return row.type == params.entityType; });
  if (params.entityProperty != EntityPropertyFlag::None)
    return CountKinds(counts, [&](const EntityConfig& row) { return IsATypeOf(row.property, params.entityProperty); });
  int sum = 0;
  for (const auto& [id, count] : counts) sum = SaturatedSum(sum, count);
  return sum;
}

bool DeathCount(const DeathCountConditionParams& params) {
  return Compare(params.comparison,
                 CountCasualties(params, StageDataManager::Instance()->DeathCountTable().Get(params.team)),
                 params.quantity);
}

bool KillCount(const KillCountConditionParams& params) {
  return Compare(params.comparison,
                 CountCasualties(params, StageDataManager::Instance()->KillCountTable().Get(params.team)),
                 params.quantity);
}

bool RealTime(const TimeConditionParams& params) {
  return Compare(params.comparison, SurvivalTimeManager::Instance()->ElapsedRealTime(), params.value);
}

bool ElapsedTime(const ElapsedTimeConditionParams& params) {
  return Compare(params.comparison, SurvivalTimeManager::Instance()->ElapsedGameTime(), params.value);
}

bool DayTime(const DayTimeConditionParams& params) {
  return Compare(params.comparison, SurvivalTimeManager::Instance()->DayTime(), params.value);
}

bool CountdownTimer(const CountdownTimerConditionParams& params) {
  const Ref<CountdownTimerData> timer = CountdownTimerManager::Instance()->GetTimerData(params.id);
  // A timer that is not found fails every comparison, so "at most 0 seconds left" does not hold
  // for one that was never started.
  return timer && Compare(params.comparison, timer->remainingTime(), params.value);
}

bool Switch(const SwitchConditionParams& params) {
  return StageDataManager::Instance()->Switches().Get(params.switchIndex) == params.value;
}

bool Variable(const VariableConditionParams& params) {
  return Compare(params.comparsion, StageDataManager::Instance()->Variables().Get(params.variableIndex),
                 params.value.Evaluate());
}

bool TargetHPInRange(const TargetHPInRangeConditionParams& params) {
  const EntityQuery query{.locationId = params.location,
                          .entityConfigId = params.entityId,
                          .entityType = params.entityType,
                          .propertyFlag = params.entityProperty};
  // Only the first match is tested, so filters that fit several entities leave the choice to the
  // registry's order.
  const Handle<Entity> target = EntityManager::Instance()->GetEntities(query).ElementAtSafe(0);
  // A missing target does not count as 0 percent: the test fails even if the range starts at 0.
  if (!target || !target->hitPoint()) return false;
  const float percentage = target->hitPoint()->value() / target->hitPoint()->maxValue() * 100;
  // Both ends belong to the range and are percentages, so a range of 50 to 100 holds at full
  // health.
  return params.min <= percentage && percentage <= params.max;
}

bool MissionObjective(const MissionObjectiveConditionParams& params) {
  const Ref<StageMissionObjectiveData> objective =
      StageDataManager::Instance()->MissionData()->missionObjectives.Get(params.id);
  // An objective that does not exist counts as not cleared, so a condition asking for "not
  // cleared" already holds before the objective is set.
  return (objective && objective->cleared) == params.cleared;
}

bool PlayerSave(const PlayerSaveSwitchConditionParams& params) {
  const AnyValue flag = PlayerSaveManager::Instance()->playerSave()->triggerData.Get(params.key);
  // A missing flag or one that is not a boolean reads as false. The type is tested first, so
  // AsBool runs only on a boolean.
  return (flag.json().isBool() && flag.json().AsBool()) == params.value;
}

bool IsPowerSave(const PowerSaveConditionParams& params) {
  return PowerSave::Instance()->powerSaving() == params.isPowerSave;
}

// Params is deduced from the test function, so the cast always follows the test named in the
// switch below.
template <class Params>
bool Check(bool (*test)(const Params&), const TriggerConditionConfig& condition) {
  return test(*condition.GetParameters<Params>());
}

}  // namespace

bool CheckCondition(const TriggerConditionConfig& condition) {
  using Kind = TriggerConditionType;
  switch (condition.type) {
    // Passes without looking at the parameters, so a condition left at None never holds a trigger
    // back.
    case Kind::None: return true;
    case Kind::ArriveLocation: return Check(ArriveLocation, condition);
    case Kind::Gather: return Check(Gather, condition);
    case Kind::Craft: return Check(Craft, condition);
    case Kind::Cook: return Check(Cook, condition);
    case Kind::Inventory: return Check(Inventory, condition);
    case Kind::MainCamp: return Check(MainCamp, condition);
    case Kind::DeathCount: return Check(DeathCount, condition);
    case Kind::KillCount: return Check(KillCount, condition);
    case Kind::RealTime: return Check(RealTime, condition);
    case Kind::ElapsedTime: return Check(ElapsedTime, condition);
    case Kind::DayTime: return Check(DayTime, condition);
    case Kind::CountdownTimer: return Check(CountdownTimer, condition);
    case Kind::Switch: return Check(Switch, condition);
    case Kind::Variable: return Check(Variable, condition);
    case Kind::TargetHPInRange: return Check(TargetHPInRange, condition);
    case Kind::MissionObjective: return Check(MissionObjective, condition);
    case Kind::PlayerSaveSwitch: return Check(PlayerSave, condition);
    case Kind::PowerSave: return Check(IsPowerSave, condition);
    // Fails at every check, which leaves the trigger to be started by a direct run.
    case Kind::Never: break;
  }
  return false;
}

bool HandleValueComparsionMode(ValueComparisonMode mode, float measured, float configured, float total) {
  switch (mode) {
    case ValueComparisonMode::GreaterThan: return measured > configured;
    case ValueComparisonMode::GreaterThanEqualTo: return measured >= configured;
    case ValueComparisonMode::LessThan: return measured < configured;
    case ValueComparisonMode::LessThanEqualTo: return measured <= configured;
    // Equal and All allow for float rounding, while the ordered comparisons are exact. A value a
    // hair below the configured one can thus pass Equal and still fail GreaterThanEqualTo.
    case ValueComparisonMode::Equal: return Approximately(measured, configured);
    case ValueComparisonMode::All: return Approximately(measured, total);
  }
  return false;
}

}  // namespace tide::TriggerConditions
