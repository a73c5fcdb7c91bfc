#pragma once

#include "engine/engine.h"

namespace tide {

ENUM(TriggerActionType, None, DebugLog, WaitRealTime, WaitUnscaledRealTime, WaitGameTime, WaitTillDayTime,
     WaitTillNextDay, SpawnEntity, SpawnEntitySpecialEvent, KillEntity, RemoveEntity, Order, AddItemToMainCamp,
     AddItemToInventory, AddCharacter, Dialogue, Victory, GameOver, SetFood, SetKillCount, SetDeathCount,
     SetGatherCount, SetCraftCount, SetEntityProperty, SetStageModifier, SetStageReward, SetStageRewardMultiplier,
     SetCountdownTimer, SetSwitch, SetVariable, SetMissionObjective, SetAchievementCleared, SetMapLocationIndicator,
     SetCamera, SetPlayerInput, SetFog, SetCutsceneMode, SetFortressEffect, SetPlayerSaveSwitch, ResetGameData,
     IncrementGameTime, PauseGame, PauseGameTime, PauseDayTime, MoveLocation, PlayVFX, PlayAnim, PlaySFX, PlayBGM,
     SetCommandAvailability);

/// The base of the parameters of every kind of action.
class TriggerActionParams : public Record {
  REFLECTED(TriggerActionParams, Record)
};

/// One action of a trigger.
struct TriggerActionConfig {
  REFLECTED_STRUCT(TriggerActionConfig)

  /// None without parameters of that class.
  template <class T>
  Ref<T> GetParameters() const {
    return parameters.As<T>();
  }

  TriggerActionType type = TriggerActionType::None;
  Ref<TriggerActionParams> parameters;
};

}  // namespace tide
