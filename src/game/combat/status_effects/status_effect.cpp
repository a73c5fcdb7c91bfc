#include "game/combat/status_effects/status_effect.h"

#include "game/data/combat/status_effect_config.h"
#include "game/data/game_config_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/world/entity/entity.h"

namespace tide {

StatusEffect::StatusEffect(const std::string& configId, Handle<Entity> source) : data(MakeRef<StatusEffectData>()) {
  data->id = StageDataManager::Instance()->NewGenericId();
  data->statusEffectConfigId = configId;
  data->source = source;
}

Ref<StatusEffectConfig> StatusEffect::statusEffectConfig() const {
  return GameConfigManager::Instance()->statusEffectConfig[statusEffectConfigId()];
}

}  // namespace tide
