/*
 * Ties each kind of trigger action to the class that holds its parameters. A config first gets its
 * `type`, then InitParameters builds an object of the matching class with default values, and
 * after that its fields can be filled. When the action runs, trigger_actions.cpp asks for the same
 * class through GetParameters. The two switches must therefore agree: a kind built with one class
 * here and read as another there would yield no parameters.
 */
#include "game/stage/triggers/trigger_action_config.h"

#include "game/stage/triggers/params/entity_action_params.h"
#include "game/stage/triggers/params/flow_action_params.h"
#include "game/stage/triggers/params/stage_action_params.h"

namespace tide {
namespace {

// Picks the class by kind and returns it as the common base. A new kind that takes parameters
// needs a case here as well as one where actions are run; without it, it falls to the default and
// gets none.
Ref<TriggerActionParams> NewParameters(TriggerActionType kind) {
  switch (kind) {
    case TriggerActionType::DebugLog: return MakeRef<DebugActionParams>();
    // The four waits share one class because each needs a single time. For the first three it is a
    // length on a clock, while WaitTillDayTime takes it as a time of day to reach.
    case TriggerActionType::WaitRealTime: return MakeRef<WaitActionParams>();
    case TriggerActionType::WaitUnscaledRealTime: return MakeRef<WaitActionParams>();
    case TriggerActionType::WaitGameTime: return MakeRef<WaitActionParams>();
    case TriggerActionType::WaitTillDayTime: return MakeRef<WaitActionParams>();
    case TriggerActionType::WaitTillNextDay: return MakeRef<WaitTillNextDayActionParams>();
    case TriggerActionType::SpawnEntity: return MakeRef<SpawnActionParams>();
    case TriggerActionType::SpawnEntitySpecialEvent: return MakeRef<SpawnSpecialEventActionParams>();
    case TriggerActionType::KillEntity: return MakeRef<KillEntityActionParams>();
    case TriggerActionType::RemoveEntity: return MakeRef<RemoveEntityActionParams>();
    case TriggerActionType::Order: return MakeRef<OrderActionParams>();
    case TriggerActionType::AddItemToMainCamp: return MakeRef<AddItemToMainCampActionParams>();
    case TriggerActionType::AddItemToInventory: return MakeRef<AddItemToInventoryActionParams>();
    case TriggerActionType::AddCharacter: return MakeRef<AddCharacterActionParams>();
    case TriggerActionType::Dialogue: return MakeRef<DialogActionParams>();
    case TriggerActionType::SetFood: return MakeRef<SetFoodActionParams>();
    case TriggerActionType::SetKillCount: return MakeRef<SetKillCountActionParams>();
    case TriggerActionType::SetDeathCount: return MakeRef<SetDeathCountActionParams>();
    case TriggerActionType::SetGatherCount: return MakeRef<SetGatherCountActionParams>();
    case TriggerActionType::SetCraftCount: return MakeRef<SetCraftCountActionParams>();
    case TriggerActionType::SetEntityProperty: return MakeRef<SetEntityPropetyActionParams>();
    case TriggerActionType::SetStageModifier: return MakeRef<SetStageModifierActionParams>();
    case TriggerActionType::SetStageReward: return MakeRef<SetStageRewardActionParams>();
    case TriggerActionType::SetStageRewardMultiplier: return MakeRef<SetStageRewardMultiplierActionParams>();
    case TriggerActionType::SetCountdownTimer: return MakeRef<SetCountdownTimerActionParams>();
    case TriggerActionType::SetSwitch: return MakeRef<SetSwitchActionParams>();
    case TriggerActionType::SetVariable: return MakeRef<SetVariableActionParams>();
    case TriggerActionType::SetMissionObjective: return MakeRef<SetMissionObjectiveActionParams>();
    case TriggerActionType::SetAchievementCleared: return MakeRef<SetAchievementActionParams>();
    case TriggerActionType::SetMapLocationIndicator: return MakeRef<SetMapLocationIndicatorActionParams>();
    case TriggerActionType::SetCamera: return MakeRef<SetCameraActionParams>();
    case TriggerActionType::SetPlayerInput: return MakeRef<SetPlayerInputActionParams>();
    case TriggerActionType::SetFog: return MakeRef<SetFogActionParams>();
    case TriggerActionType::SetCutsceneMode: return MakeRef<SetCutsceneModeActionParams>();
    case TriggerActionType::SetFortressEffect: return MakeRef<SetFortressEffectActionParams>();
    case TriggerActionType::SetPlayerSaveSwitch: return MakeRef<SetPlayerSaveSwitchActionParams>();
    case TriggerActionType::ResetGameData: return MakeRef<ResetGameDataActionParams>();
    case TriggerActionType::IncrementGameTime: return MakeRef<IncrementGameTimeActionParams>();
    // The three pause kinds have classes of their own although they hold the same single field.
    // Each is read back by its exact class, so one cannot stand in for another.
    case TriggerActionType::PauseGame: return MakeRef<PauseGameActionParams>();
    case TriggerActionType::PauseGameTime: return MakeRef<PauseGameTimeActionParams>();
    case TriggerActionType::PauseDayTime: return MakeRef<PauseDayTimeActionParams>();
    case TriggerActionType::MoveLocation: return MakeRef<MoveLocationActionParams>();
    case TriggerActionType::PlayVFX: return MakeRef<PlayVFXActionParams>();
    case TriggerActionType::PlayAnim: return MakeRef<PlayAnimParams>();
    case TriggerActionType::PlaySFX: return MakeRef<PlaySFXActionParams>();
    case TriggerActionType::PlayBGM: return MakeRef<PlayBGMActionParams>();
    case TriggerActionType::SetCommandAvailability: return MakeRef<SetCommandAvailabilityActionParams>();
    // None, Victory and GameOver end up here. They are run without reading any parameters, so null
    // is the right result for them.
    default: return nullptr;
  }
}

}  // namespace

// `parameters` is declared as the base class, so its own declaration does not tell which fields it
// has; `type` decides that.
REFLECT(TriggerActionConfig) {
  FIELD(type);
  FIELD(parameters);
}

// Any earlier parameters are dropped along with the values set in them, so call this before
// filling fields. After a change of `type`, the old object stays until this is called again.
void TriggerActionConfig::InitParameters() { parameters = NewParameters(type); }

}  // namespace tide
