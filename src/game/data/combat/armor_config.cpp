#include "game/data/combat/armor_config.h"

namespace tide {

REFLECT(ArmorConfig) { FIELD(damageMultiplierLookup).RefersTo("AttackType"); }

}  // namespace tide
