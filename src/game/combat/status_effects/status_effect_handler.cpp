#include "game/combat/status_effects/status_effect_handler.h"

#include "game/combat/status_effects/status_effect.h"
#include "game/data/combat/status_effect_config.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(StatusEffectHandler) {}

void StatusEffectHandler::OnEntityCreated() {}

bool StatusEffectHandler::AddStatus(Ref<StatusEffect> effect, bool registered) {
  if (!effect->statusEffectConfig() || entity()->isDead()) return false;
  effect->data->target = entity();
  if (!registered) statusEffectList.Add(effect);
  return true;
}

}  // namespace tide
