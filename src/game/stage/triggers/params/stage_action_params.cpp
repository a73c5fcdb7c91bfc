/*
 * Lists for reflection the fields of actions that change the stage's counts, rewards, timers,
 * variables, presentation and player input. RefersTo ties a field to the table or domain its value
 * comes from, while plain numbers and flags go without. Amounts held as a FloatVar bring their own
 * fields along, so a script can give, draw or look them up.
 */
#include "game/stage/triggers/params/stage_action_params.h"

namespace tide {

REFLECT(SetFoodActionParams) {
  FIELD(quantity);
  FIELD(initialize);
}

// Kill and death counts are set for one entity row and one team, whereas gather and craft counts
// below are set by item alone.
REFLECT(SetKillCountActionParams) {
  FIELD(killCountEntityId).RefersTo("EntityConfig");
  FIELD(team).RefersTo(TriggerDomain::kTeam);
  FIELD(mode);
  FIELD(value);
}

REFLECT(SetDeathCountActionParams) {
  FIELD(deathCountEntityId).RefersTo("EntityConfig");
  FIELD(team).RefersTo(TriggerDomain::kTeam);
  FIELD(mode);
  FIELD(value);
}

REFLECT(SetGatherCountActionParams) {
  FIELD(resId).RefersTo("SurvivalItemConfig");
  FIELD(mode);
  FIELD(value);
}

REFLECT(SetCraftCountActionParams) {
  FIELD(itemId).RefersTo("SurvivalItemConfig");
  FIELD(mode);
  FIELD(value);
}

// As shares added to 1, a value of 0.5 stands for a factor of 1.5 and -0.25 for 0.75.
REFLECT(SetStageModifierActionParams) {
  FIELD(upkeepConsumption);
  FIELD(weaponDurability);
}

REFLECT(SetStageRewardActionParams) { FIELD(addGameReward); }

REFLECT(SetStageRewardMultiplierActionParams) { FIELD(rewardMultiplier); }

// `duration` is hidden unless the action is Start; `desc` stays open to all four actions.
REFLECT(SetCountdownTimerActionParams) {
  FIELD(id);
  FIELD(action);
  FIELD(duration);
  FIELD(desc).RefersTo("text");
}

REFLECT(SetSwitchActionParams) {
  FIELD(switchIndex).RefersTo(TriggerDomain::kSwitch);
  FIELD(value);
}

// `mode` says how `value` is combined with the variable. As `value` is a FloatVar, it can itself
// be read from another variable.
REFLECT(SetVariableActionParams) {
  FIELD(variableId).RefersTo(TriggerDomain::kVariable);
  FIELD(mode);
  FIELD(value);
}

REFLECT(SetMissionObjectiveActionParams) {
  FIELD(id).RefersTo(TriggerDomain::kObjective);
  FIELD(cleared);
  FIELD(optional);
  FIELD(variable1).RefersTo(TriggerDomain::kVariable);
  FIELD(variable2).RefersTo(TriggerDomain::kVariable);
  FIELD(variable3).RefersTo(TriggerDomain::kVariable);
}

REFLECT(SetAchievementActionParams) { FIELD(id).RefersTo(TriggerDomain::kAchievement); }

REFLECT(SetMapLocationIndicatorActionParams) {
  FIELD(show);
  FIELD(location).RefersTo(TriggerDomain::kLocation);
  FIELD(entityId).RefersTo("EntityConfig");
}

REFLECT(SetPlayerInputActionParams) { FIELD(enable); }

REFLECT(SetFogActionParams) {
  FIELD(location).RefersTo(TriggerDomain::kLocation);
  FIELD(enable);
}

REFLECT(SetFortressEffectActionParams) {
  FIELD(enterFortress);
  FIELD(showCanvas);
  FIELD(canvasText).RefersTo("text");
  FIELD(showObject);
  FIELD(objResPath).RefersTo("asset");
}

REFLECT(SetPlayerSaveSwitchActionParams) {
  FIELD(key);
  FIELD(value);
}

REFLECT(ResetGameDataActionParams) {
  FIELD(killCount);
  FIELD(killCountTeam).RefersTo(TriggerDomain::kTeam);
  FIELD(deathCount);
  FIELD(deathCountTeam).RefersTo(TriggerDomain::kTeam);
  FIELD(gatherCount);
  FIELD(craftCount);
  FIELD(fog);
}

REFLECT(PlayVFXActionParams) {
  FIELD(vfxId).RefersTo(TriggerDomain::kEffect);
  FIELD(location).RefersTo(TriggerDomain::kLocation);
}

REFLECT(PlaySFXActionParams) { FIELD(playSFXSettings).RefersTo("asset"); }

REFLECT(PlayBGMActionParams) {
  FIELD(playBGMSettings).RefersTo("asset");
  FIELD(start);
}

REFLECT(SetCommandAvailabilityActionParams) {
  FIELD(commands).RefersTo("CommandButtonConfig");
  FIELD(enable);
}

// Each text or asset field is hidden while its own switch is off, so the defaults hide both. With
// showCanvas alone, just objResPath is hidden. The strings repeat the names in REFLECT and the
// compiler does not compare them, so a renamed member must be changed in both places.
TriggerParams::Fields SetFortressEffectActionParams::HiddenFields() const {
  Fields hidden = Unless(showCanvas, {"canvasText"});
  hidden.AddRange(Unless(showObject, {"objResPath"}));
  return hidden;
}

}  // namespace tide
