/*
 * Lists a condition's fields for reflection and creates the parameter object that fits its kind.
 * The kind decides the class, and the condition checks later cast the parameters back to that same
 * class.
 */
#include "game/stage/triggers/trigger_condition_config.h"

#include "game/stage/triggers/params/condition_params.h"

namespace tide {
namespace {

// Each class here must be the one that the test for that kind takes in trigger_conditions.cpp, or
// the cast there finds nothing. A new kind with parameters needs a case in both places.
Ref<TriggerConditionParams> NewParameters(TriggerConditionType kind) {
  switch (kind) {
    case TriggerConditionType::ArriveLocation: return MakeRef<ArriveLocationConditionParams>();
    case TriggerConditionType::Gather: return MakeRef<GatherConditionParams>();
    case TriggerConditionType::Craft: return MakeRef<CraftConditionParams>();
    case TriggerConditionType::Cook: return MakeRef<CookConditionParams>();
    case TriggerConditionType::Inventory: return MakeRef<InventoryConditionParams>();
    case TriggerConditionType::MainCamp: return MakeRef<MainCampConditionParams>();
    case TriggerConditionType::DeathCount: return MakeRef<DeathCountConditionParams>();
    case TriggerConditionType::KillCount: return MakeRef<KillCountConditionParams>();
    case TriggerConditionType::RealTime: return MakeRef<TimeConditionParams>();
    case TriggerConditionType::ElapsedTime: return MakeRef<ElapsedTimeConditionParams>();
    case TriggerConditionType::DayTime: return MakeRef<DayTimeConditionParams>();
    case TriggerConditionType::CountdownTimer: return MakeRef<CountdownTimerConditionParams>();
    case TriggerConditionType::Switch: return MakeRef<SwitchConditionParams>();
    case TriggerConditionType::Variable: return MakeRef<VariableConditionParams>();
    case TriggerConditionType::TargetHPInRange: return MakeRef<TargetHPInRangeConditionParams>();
    case TriggerConditionType::MissionObjective: return MakeRef<MissionObjectiveConditionParams>();
    case TriggerConditionType::PlayerSaveSwitch: return MakeRef<PlayerSaveSwitchConditionParams>();
    case TriggerConditionType::PowerSave: return MakeRef<PowerSaveConditionParams>();
    // None and Never end up here, as their checks read no parameters.
    default: return nullptr;
  }
}

}  // namespace

REFLECT(TriggerConditionConfig) {
  FIELD(type);
  FIELD(parameters);
}

// Replaces whatever parameters were there, so values already set are lost. Call it after changing
// the type, which does not swap the parameters by itself.
void TriggerConditionConfig::InitParameters() { parameters = NewParameters(type); }

}  // namespace tide
