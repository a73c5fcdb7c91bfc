#pragma once

#include "game/stage/triggers/params/trigger_params.h"

namespace tide {

ENUM(TriggerConditionType, None, ArriveLocation, Gather, Craft, Cook, Inventory, MainCamp, DeathCount, KillCount,
     RealTime, ElapsedTime, DayTime, CountdownTimer, Switch, Variable, TargetHPInRange, MissionObjective,
     PlayerSaveSwitch, Never, PowerSave);

/// Something that must hold before a trigger starts.
struct TriggerConditionConfig {
  REFLECTED_STRUCT(TriggerConditionConfig)

  /// None without parameters of that class.
  template <class T>
  Ref<T> GetParameters() const {
    return parameters.As<T>();
  }
  /// Gives it fresh parameters of its kind's class. A kind without one gets none.
  void InitParameters();

  TriggerConditionType type = TriggerConditionType::None;
  Ref<TriggerConditionParams> parameters;
};

}  // namespace tide
