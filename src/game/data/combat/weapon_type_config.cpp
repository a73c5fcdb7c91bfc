/*
 * Registers the wild card flag of a weapon family for reflection.
 */
#include "game/data/combat/weapon_type_config.h"

namespace tide {

REFLECT(WeaponTypeConfig) { FIELD(isWildCard); }

}  // namespace tide
