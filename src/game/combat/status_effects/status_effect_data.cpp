/*
 * Makes the record of a status effect, names its reflected fields and works out its strength.
 * GetValue looks first at what the giver set, then at the overrides and last at the row.
 */
#include "game/combat/status_effects/status_effect_data.h"

#include "game/data/combat/status_effect_config.h"
#include "game/data/game_config_manager.h"
#include "game/stage/stage_data_manager.h"

namespace tide {

namespace {
// Anything closer to 0 than 0.01 counts as not given, so 0.005 is passed over while -0.5 is kept.
bool IsSet(float number) { return !(std::abs(number) < 0.01f); }
}  // namespace

REFLECT(StatusEffectData::StatusEffectCustomData) {
  FIELD(statusEffectActivated);
  FIELD(customCounter);
  FIELD(customValue);
  FIELD(customPercentage);
  FIELD(summonedMinionIds);
  FIELD(refStatusEffectId);
  FIELD(sequenceStatusEffectIdx);
  FIELD(sequenceStatusEffectId);
  FIELD(compositeStatusEffectIds);
  FIELD(overridedParameters);
}

REFLECT(StatusEffectData) {
  FIELD(id);
  FIELD(source);
  FIELD(target);
  FIELD(statusEffectConfigId);
  FIELD(countdownTimer);
  FIELD(intervalTimer);
  FIELD(customData);
  FIELD(forceApply);
  FIELD(permanent);
}

Ref<StatusEffectData> StatusEffectData::CreateNewStatusEffectData() {
  const Ref<StatusEffectData> data = MakeRef<StatusEffectData>();
  data->id = StageDataManager::Instance()->NewGenericId();
  return data;
}

float StatusEffectData::GetValue(float refValue) const {
  const float value = IsSet(customData.customValue) ? customData.customValue : GetOverridedParameterValue("value");
  // A flat value wins over a percentage. With a refValue of 200, a value of 30 gives 30; with no
  // value and a percentage of 0.25 the answer is 50.
  if (IsSet(value)) return value;
  const float percentage =
      IsSet(customData.customPercentage) ? customData.customPercentage : GetOverridedParameterValue("percentage");
  return IsSet(percentage) ? percentage * refValue : 0;
}

float StatusEffectData::GetOverridedParameterValue(const std::string& key) const {
  if (customData.overridedParameters) {
    // Found by key, so an override of 0 still hides the row's number: a row value of 30 overridden
    // by 0 sends GetValue on to the percentage.
    if (const float* value = customData.overridedParameters->Find(key)) return *value;
  }
  const Ref<StatusEffectConfig> config = GameConfigManager::Instance()->statusEffectConfig[statusEffectConfigId];
  return config ? config->parameterDict().Get(key) : 0;
}

}  // namespace tide
