/*
 * Lists, for reflection, the fields of the trigger conditions and ties ids and indexes to the
 * table or trigger domain they refer to. Conditions that differ only in what they measure share a
 * base class, which holds their fields.
 */
#include "game/stage/triggers/params/condition_params.h"

namespace tide {

REFLECT(ArriveLocationConditionParams) {
  FIELD(location).RefersTo(TriggerDomain::kLocation);
  FIELD(entityId).RefersTo("EntityConfig");
  FIELD(entityType);
  FIELD(property);
  FIELD(team).RefersTo(TriggerDomain::kTeam);
  FIELD(comparison);
  FIELD(quantity);
}

REFLECT(ItemCountConditionParams) {
  FIELD(itemId).RefersTo("SurvivalItemConfig");
  FIELD(comparison);
  FIELD(quantity);
}

// The empty body is deliberate in effect: item, comparison and quantity belong to
// ItemCountConditionParams, and only the type tells these kinds apart.
REFLECT(GatherConditionParams) {}

REFLECT(CraftConditionParams) {}

REFLECT(MainCampConditionParams) {}

REFLECT(CookConditionParams) {
  FIELD(comparison);
  FIELD(juice);
}

REFLECT(InventoryConditionParams) {
  FIELD(charIdx);
  FIELD(slotIdx);
  FIELD(itemId).RefersTo("SurvivalItemConfig");
}

// HiddenFields spells these names as strings, so a renamed member must be changed there too. The
// property is `entityProperty` here but `property` in ArriveLocationConditionParams.
REFLECT(CasualtyConditionParams) {
  FIELD(team).RefersTo(TriggerDomain::kTeam);
  FIELD(entityId).RefersTo("EntityConfig");
  FIELD(entityType);
  FIELD(entityProperty);
  FIELD(comparison);
  FIELD(quantity);
}

REFLECT(DeathCountConditionParams) {}

REFLECT(KillCountConditionParams) {}

REFLECT(ClockConditionParams) {
  FIELD(comparison);
  FIELD(value);
}

REFLECT(TimeConditionParams) {}

REFLECT(ElapsedTimeConditionParams) {}

REFLECT(DayTimeConditionParams) {}

REFLECT(CountdownTimerConditionParams) {
  FIELD(comparison);
  FIELD(id);
  FIELD(value);
}

REFLECT(SwitchConditionParams) {
  FIELD(switchIndex).RefersTo(TriggerDomain::kSwitch);
  FIELD(value);
}

REFLECT(VariableConditionParams) {
  FIELD(variableIndex).RefersTo(TriggerDomain::kVariable);
  FIELD(comparsion);
  FIELD(value);
}

REFLECT(TargetHPInRangeConditionParams) {
  FIELD(location).RefersTo(TriggerDomain::kLocation);
  FIELD(entityId).RefersTo("EntityConfig");
  FIELD(entityType);
  FIELD(entityProperty);
  FIELD(min);
  FIELD(max);
}

REFLECT(MissionObjectiveConditionParams) {
  FIELD(id).RefersTo(TriggerDomain::kObjective);
  FIELD(cleared);
}

REFLECT(PlayerSaveSwitchConditionParams) {
  FIELD(key);
  FIELD(value);
}

REFLECT(PowerSaveConditionParams) { FIELD(isPowerSave); }

// Both ends are inclusive: the defaults 0 and 100 pass, while a min of -1 or a max of 101 is
// reported.
void TargetHPInRangeConditionParams::CheckContent(ContentCheck& check) const {
  if (min < 0 || max > 100) check.Fail("min and max are percentages, from 0 to 100");
}

}  // namespace tide
