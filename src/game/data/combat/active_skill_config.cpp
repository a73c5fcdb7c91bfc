#include "game/data/combat/active_skill_config.h"

#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"

namespace tide {

REFLECT(ActiveSkillConfig) {
  FIELD(weaponId).RefersTo("WeaponConfig");
  FIELD(cooldown);
  FIELD(skillIcon).RefersTo("icon");
}

Ref<WeaponConfig> ActiveSkillConfig::weapon() const { return GameConfigManager::Instance()->weaponConfig[weaponId]; }

}  // namespace tide
