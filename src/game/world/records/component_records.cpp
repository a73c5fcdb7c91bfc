/*
 * Lists the fields of the general component records for reflection, and finds the row of a weapon
 * record through the config manager.
 */
#include "game/world/records/component_records.h"

#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"

namespace tide {

REFLECT(TransformData) {
  FIELD(position);
  FIELD(rotation);
  FIELD(scale);
}

REFLECT(AttackableData) {
  FIELD(hp);
  FIELD(invincible);
  FIELD(attackable);
}

REFLECT(MovementData) {}
REFLECT(PlayerCharData) {}
REFLECT(BehaviourTreeData) {}

REFLECT(WeaponData) {
  FIELD(weaponConfigId);
  FIELD(cooldown);
}

// The row is looked up at each call, so a changed weaponConfigId takes effect at once.
Ref<WeaponConfig> WeaponData::weaponConfig() const {
  return GameConfigManager::Instance()->weaponConfig[weaponConfigId];
}

}  // namespace tide
