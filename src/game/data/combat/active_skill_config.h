#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

class WeaponConfig;

/// A skill that the player triggers; it fires a weapon.
class ActiveSkillConfig : public StaticGameConfig {
  REFLECTED(ActiveSkillConfig, StaticGameConfig)

 public:
  Ref<WeaponConfig> weapon() const;

  std::string weaponId;
  float cooldown = 0;
  std::string skillIcon;
};

}  // namespace tide
