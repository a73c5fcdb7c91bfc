#pragma once

#include "game/stage/triggers/params/trigger_params.h"

namespace tide {

ENUM(TriggerActionType, None, DebugLog, WaitRealTime, WaitUnscaledRealTime, WaitGameTime, WaitTillDayTime,
     WaitTillNextDay, SpawnEntity, SpawnEntitySpecialEvent, KillEntity, RemoveEntity, Order, AddItemToMainCamp,
     AddItemToInventory, AddCharacter, Dialogue, Victory, GameOver, SetFood, SetKillCount, SetDeathCount,
     SetGatherCount, SetCraftCount, SetEntityProperty, SetStageModifier, SetStageReward, SetStageRewardMultiplier,
     SetCountdownTimer, SetSwitch, SetVariable, SetMissionObjective, SetAchievementCleared, SetMapLocationIndicator,
     SetCamera, SetPlayerInput, SetFog, SetCutsceneMode, SetFortressEffect, SetPlayerSaveSwitch, ResetGameData,
     IncrementGameTime, PauseGame, PauseGameTime, PauseDayTime, MoveLocation, PlayVFX, PlayAnim, PlaySFX, PlayBGM,
     SetCommandAvailability);

/// One action of a trigger.
struct TriggerActionConfig {
  REFLECTED_STRUCT(TriggerActionConfig)

  /// None without parameters of that class.
  template <class T>
  Ref<T> GetParameters() const {
    return parameters.As<T>();
  }
  /// Gives it fresh parameters of its kind's class. A kind without one gets none.
  void InitParameters();

  TriggerActionType type = TriggerActionType::None;
  Ref<TriggerActionParams> parameters;
};

}  // namespace tide
