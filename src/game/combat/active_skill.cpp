#include "game/combat/active_skill.h"

#include "game/combat/attacker_component.h"
#include "game/data/characters/awaken_effect_config.h"
#include "game/data/combat/active_skill_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(ActiveSkillData) {
  FIELD(activeSkillConfigId);
  FIELD(remainingCooldown);
}

Ref<ActiveSkillConfig> ActiveSkillData::config() const {
  return GameConfigManager::Instance()->activeSkillGameConfig[activeSkillConfigId];
}

}  // namespace tide
