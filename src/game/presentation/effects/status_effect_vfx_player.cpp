/*
 * Reacts to status effects that enter and leave a unit. Enter effects start with the first status
 * effect of a type and stop with the last, and the handler's list decides which is which. The
 * visuals themselves come from the stage's manager by config id.
 */
#include "game/presentation/effects/status_effect_vfx_player.h"

#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/data/combat/status_effect_config.h"
#include "game/presentation/effects/status_effect_vfx_manager.h"
#include "game/presentation/effects/vfx.h"
#include "game/world/entity/entity.h"

namespace tide {

namespace {

StatusEffectType TypeOfEffect(const StatusEffect& effect) { return effect.statusEffectConfig()->effectType; }

List<StatusEffectVFXAction> ActionsOf(const StatusEffect& effect) {
  const Handle<StatusEffectVFXManager> manager = StatusEffectVFXManager::Instance();
  // A stage without a manager shows no visuals.
  return manager ? manager->GetActions(effect.statusEffectConfigId()) : List<StatusEffectVFXAction>();
}

}  // namespace

REFLECT(StatusEffectVFXPlayer) {}

Handle<Entity> StatusEffectVFXPlayer::entity() {
  if (!entity_) entity_ = GetComponentInParent<Entity>();
  return entity_;
}

bool StatusEffectVFXPlayer::HasOthersOfType(StatusEffect& effect) {
  // The effect itself is skipped, so the answer is the same whether or not it is in the list at
  // this moment.
  return entity()->effectHandler()->statusEffectList.Any(
      [&](const Ref<StatusEffect>& other) { return other != &effect && TypeOfEffect(*other) == TypeOfEffect(effect); });
}

void StatusEffectVFXPlayer::HandleEnterStatusEffectVFX(StatusEffect& effect) {
  if (HasOthersOfType(effect)) return;
  for (const StatusEffectVFXAction& action : ActionsOf(effect)) {
    const Handle<VFX> aura = CreateEffect(action.onEnterVFX, {.position = position(), .target = entity()->object()});
    if (!aura) continue;
    // The template is kept, not the copy, because DestroyEffect looks effects up by template.
    auras_[TypeOfEffect(effect)].Add(action.onEnterVFX);
    if (action.follow) aura->object()->SetParent(object());
  }
}

void StatusEffectVFXPlayer::HandleExitStatusEffectVFX(StatusEffect& effect) {
  // With two effects of one type, the first exit returns here and the aura stays; the second stops
  // it and shows its own exit visuals.
  if (HasOthersOfType(effect)) return;
  for (Handle<VFX> aura : std::exchange(auras_[TypeOfEffect(effect)], {})) DestroyEffect(aura);
  for (const StatusEffectVFXAction& action : ActionsOf(effect))
    CreateEffect(action.onExitVFX, {.position = position()});
}

}  // namespace tide
