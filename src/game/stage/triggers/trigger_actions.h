#pragma once

#include "game/stage/triggers/params/entity_action_params.h"
#include "game/stage/triggers/params/flow_action_params.h"
#include "game/stage/triggers/params/stage_action_params.h"
#include "game/stage/triggers/trigger_action_config.h"

namespace tide {

class Entity;
class TriggerData;

/// What each kind of trigger action does.
namespace TriggerActions {

/// Ends at once unless the kind is a wait, a dialogue, a camera move or the start of a cut-scene. Throws if the
/// parameters are not those of the action's kind.
Routine GetAction(TriggerActionConfig action, Ref<TriggerData> trigger);

// Waiting. The start of a wait is kept in the trigger's record, so an interruption does not lengthen it.

Routine WaitRealTime(Ref<TriggerData> trigger, Ref<WaitActionParams> params);
Routine WaitUnscaledRealTime(Ref<TriggerData> trigger, Ref<WaitActionParams> params);
Routine WaitGameTime(Ref<TriggerData> trigger, Ref<WaitActionParams> params);
Routine WaitTillDayTime(Ref<WaitActionParams> params);
Routine WaitTillNextDay(Ref<TriggerData> trigger, Ref<WaitTillNextDayActionParams> params);

// Cut-scenes.

Routine ShowDialogue(Ref<TriggerData> trigger, Ref<DialogActionParams> params);
/// Opens the bubble. With `nextActionIsDialog` the bubble stays, and the panels stay hidden, after the last page.
bool ShowDialogue(Ref<DialogActionParams> params, Action<> finishAction, bool nextActionIsDialog);
/// A copy of an interface object below `parent` that lies exactly over it.
Handle<SceneObject> CloneSceneObject(Handle<SceneObject> source, Handle<SceneObject> parent);
Routine SetCamera(Ref<SetCameraActionParams> params);
Routine SetCutsceneMode(Ref<TriggerData> trigger, Ref<SetCutsceneModeActionParams> params);
void RemoveCutsceneEntity();
void SetPlayerInput(const SetPlayerInputActionParams& params);

// Entities and items.

List<Handle<Entity>> SpawnEntity(const SpawnActionParams& params, float quantityModifier);
List<Handle<Entity>> SpawnEntitySpecialEvent(const SpawnSpecialEventActionParams& params);
void KillEntity(const KillEntityActionParams& params);
void RemoveEntity(const RemoveEntityActionParams& params);
void OrderUnits(const OrderActionParams& params);
void AddItemToMainCamp(const AddItemToMainCampActionParams& params);
void AddItemToInventory(const AddItemToInventoryActionParams& params);
void AddCharacter(const AddCharacterActionParams& params);
void SetEntitiesProperty(const SetEntityPropetyActionParams& params, const TriggerData& trigger);
void SetEntityProperty(const SetEntityPropetyActionParams& params, Entity& target);
void MoveLocation(const MoveLocationActionParams& params);
void PlayAnim(const PlayAnimParams& params);

// The stage's record.

/// `target` itself for an unknown mode, and where the result would not be finite.
float SetValue(float target, VariableAssignmentMode mode, float value);
void IncrementGameTime(const IncrementGameTimeActionParams& params);
void SetFood(const SetFoodActionParams& params);
void SetKillCount(const SetKillCountActionParams& params);
void SetDeathCount(const SetDeathCountActionParams& params);
void SetGatherCount(const SetGatherCountActionParams& params);
void SetCraftCount(const SetCraftCountActionParams& params);
void SetStageModifier(const SetStageModifierActionParams& params);
void SetStageReward(const SetStageRewardActionParams& params);
void SetStageRewardMultipier(const SetStageRewardMultiplierActionParams& params);
void SetCountdownTimer(const SetCountdownTimerActionParams& params);
void SetSwitch(const SetSwitchActionParams& params);
void SetVariable(const SetVariableActionParams& params);
void SetMissionObjective(const SetMissionObjectiveActionParams& params);
void SetAchievementCleared(const SetAchievementActionParams& params);
void SetPlayerSave(const SetPlayerSaveSwitchActionParams& params);
void ResetGameData(const ResetGameDataActionParams& params);
void SetCommandAvailability(const SetCommandAvailabilityActionParams& params);

// Sights and sounds.

void SetMapLocationIndicator(const SetMapLocationIndicatorActionParams& params);
void SetFog(const SetFogActionParams& params);
void SetFortressEffect(const SetFortressEffectActionParams& params);
void PlayVFX(const PlayVFXActionParams& params);
void PlaySFX(const PlaySFXActionParams& params);
void PlayBGM(const PlayBGMActionParams& params);

}  // namespace TriggerActions
}  // namespace tide
