#include "game/combat/attackable_component.h"
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/stage/triggers/entity_action_params.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"

namespace tide::TriggerActions {
namespace {

void GiveStatusEffect(const TriggerPropertyStatusEffect& property, Entity& target) {
  if (!property.enabled) return;
  const auto effect = MakeRef<StatusEffect>(property.value.id, &target);
  effect->data->customData.customValue = property.value.value.Evaluate();
  effect->data->customData.customPercentage = property.value.percentage.Evaluate();
  target.effectHandler()->AddStatus(effect, false);
}

}  // namespace

void SetEntityProperty(const SetEntityPropetyActionParams& parameters, Entity& target) {
  if (const Handle<HitPoint> hp = target.hitPoint()) {
    if (parameters.hpPercentage.enabled) hp->SetValue(hp->maxValue() * parameters.hpPercentage.value);
    if (parameters.invincible.enabled) hp->Invincible = parameters.invincible.value;
  }
  if (parameters.attackable.enabled && target.attackable())
    target.attackable()->isAttackable = parameters.attackable.value;
  if (parameters.selectable.enabled) target.SetIsSelectable(parameters.selectable.value);
  if (parameters.movementEnabled.enabled) target.SetMovementEnabled(parameters.movementEnabled.value);
  if (parameters.behaviourEnabled.enabled) target.SetBehaviourEnabled(parameters.behaviourEnabled.value);
  GiveStatusEffect(parameters.statusEffect, target);
  GiveStatusEffect(parameters.statusEffect2, target);
  GiveStatusEffect(parameters.statusEffect3, target);
}

}  // namespace tide::TriggerActions
