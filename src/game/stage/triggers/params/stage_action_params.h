#pragma once

#include "game/persistence/game_reward.h"
#include "game/stage/triggers/params/float_var.h"
#include "game/stage/triggers/params/trigger_params.h"

namespace tide {

ENUM(VariableAssignmentMode, SetTo, Add, Subtract, Multiply, Divide);
ENUM(CountdownTimerAction, Start, Stop, Pause, Unpause);

class SetFoodActionParams : public TriggerActionParams {
  REFLECTED(SetFoodActionParams, TriggerActionParams)

 public:
  int quantity = 0;
  /// Stores the stock as it is, and announces no gain or loss.
  bool initialize = true;
};

class SetKillCountActionParams : public TriggerActionParams {
  REFLECTED(SetKillCountActionParams, TriggerActionParams)

 public:
  std::string killCountEntityId;
  int team = 0;
  VariableAssignmentMode mode = VariableAssignmentMode::SetTo;
  FloatVar value;
};

class SetDeathCountActionParams : public TriggerActionParams {
  REFLECTED(SetDeathCountActionParams, TriggerActionParams)

 public:
  std::string deathCountEntityId;
  int team = 0;
  VariableAssignmentMode mode = VariableAssignmentMode::SetTo;
  FloatVar value;
};

class SetGatherCountActionParams : public TriggerActionParams {
  REFLECTED(SetGatherCountActionParams, TriggerActionParams)

 public:
  std::string resId;
  VariableAssignmentMode mode = VariableAssignmentMode::SetTo;
  FloatVar value;
};

class SetCraftCountActionParams : public TriggerActionParams {
  REFLECTED(SetCraftCountActionParams, TriggerActionParams)

 public:
  std::string itemId;
  VariableAssignmentMode mode = VariableAssignmentMode::SetTo;
  FloatVar value;
};

/// Both are shares added to 1.
class SetStageModifierActionParams : public TriggerActionParams {
  REFLECTED(SetStageModifierActionParams, TriggerActionParams)

 public:
  FloatVar upkeepConsumption;
  FloatVar weaponDurability;
};

/// Adds to what a victory pays.
class SetStageRewardActionParams : public TriggerActionParams {
  REFLECTED(SetStageRewardActionParams, TriggerActionParams)

 public:
  GameReward addGameReward;
};

class SetStageRewardMultiplierActionParams : public TriggerActionParams {
  REFLECTED(SetStageRewardMultiplierActionParams, TriggerActionParams)

 public:
  FloatVar rewardMultiplier{.value = 1, .varRefId = {}};
};

/// The mission text shows countdown 0.
class SetCountdownTimerActionParams : public TriggerActionParams {
  REFLECTED(SetCountdownTimerActionParams, TriggerActionParams)

 public:
  bool isStart() const { return action == CountdownTimerAction::Start; }
  Fields HiddenFields() const override { return Unless(isStart(), {"duration"}); }

  int id = 0;
  CountdownTimerAction action = CountdownTimerAction::Start;
  /// Seconds.
  float duration = 0;
  std::string desc;
};

class SetSwitchActionParams : public TriggerActionParams {
  REFLECTED(SetSwitchActionParams, TriggerActionParams)

 public:
  int switchIndex = 0;
  bool value = false;
};

class SetVariableActionParams : public TriggerActionParams {
  REFLECTED(SetVariableActionParams, TriggerActionParams)

 public:
  int variableId = 0;
  VariableAssignmentMode mode = VariableAssignmentMode::SetTo;
  FloatVar value;
};

/// Sets or clears a line of the mission text.
class SetMissionObjectiveActionParams : public TriggerActionParams {
  REFLECTED(SetMissionObjectiveActionParams, TriggerActionParams)

 public:
  /// Also the key of its text.
  std::string id;
  bool cleared = false;
  bool optional = false;
  /// The variables that fill the text; -1 for none.
  int variable1 = -1;
  int variable2 = -1;
  int variable3 = -1;
};

class SetAchievementActionParams : public TriggerActionParams {
  REFLECTED(SetAchievementActionParams, TriggerActionParams)

 public:
  std::string id;
};

class SetMapLocationIndicatorActionParams : public TriggerActionParams {
  REFLECTED(SetMapLocationIndicatorActionParams, TriggerActionParams)

 public:
  bool show = true;
  int location = -1;
  /// The marker's row; empty for the usual one.
  std::string entityId;
};

class SetPlayerInputActionParams : public TriggerActionParams {
  REFLECTED(SetPlayerInputActionParams, TriggerActionParams)

 public:
  bool enable = false;
};

/// Fogs or clears what the screen shows around a location.
class SetFogActionParams : public TriggerActionParams {
  REFLECTED(SetFogActionParams, TriggerActionParams)

 public:
  int location = -1;
  bool enable = false;
};

/// Switches the fortress look, and what its hologram table shows.
class SetFortressEffectActionParams : public TriggerActionParams {
  REFLECTED(SetFortressEffectActionParams, TriggerActionParams)

 public:
  Fields HiddenFields() const override;

  bool enterFortress = true;
  bool showCanvas = false;
  std::string canvasText;
  bool showObject = false;
  std::string objResPath;
};

/// Sets a flag in the player's profile.
class SetPlayerSaveSwitchActionParams : public TriggerActionParams {
  REFLECTED(SetPlayerSaveSwitchActionParams, TriggerActionParams)

 public:
  std::string key;
  bool value = false;
};

/// Forgets counts, of one team or with -1 of all, and what has been explored.
class ResetGameDataActionParams : public TriggerActionParams {
  REFLECTED(ResetGameDataActionParams, TriggerActionParams)

 public:
  bool killCount = false;
  int killCountTeam = -1;
  bool deathCount = false;
  int deathCountTeam = -1;
  bool gatherCount = false;
  bool craftCount = false;
  bool fog = false;
};

class PlayVFXActionParams : public TriggerActionParams {
  REFLECTED(PlayVFXActionParams, TriggerActionParams)

 public:
  std::string DisplayParametersAsSentense() const override { return "Play effect {} At location {}"; }

  std::string vfxId;
  int location = -1;
};

class PlaySFXActionParams : public TriggerActionParams {
  REFLECTED(PlaySFXActionParams, TriggerActionParams)

 public:
  /// A template with a `PlaySFX`.
  std::string playSFXSettings;
};

/// Replaces the stage's music, or without `start` brings it back.
class PlayBGMActionParams : public TriggerActionParams {
  REFLECTED(PlayBGMActionParams, TriggerActionParams)

 public:
  /// A template with a `PlaySFX`.
  std::string playBGMSettings;
  bool start = true;
};

class SetCommandAvailabilityActionParams : public TriggerActionParams {
  REFLECTED(SetCommandAvailabilityActionParams, TriggerActionParams)

 public:
  List<std::string> commands;
  bool enable = false;
};

}  // namespace tide
