#include "game/combat/status_effects/status_effect.h"

#include "game/data/combat/status_effect_config.h"
#include "game/data/game_config_manager.h"

namespace tide {

Ref<StatusEffectConfig> StatusEffect::statusEffectConfig() const {
  return GameConfigManager::Instance()->statusEffectConfig[statusEffectConfigId()];
}

}  // namespace tide
