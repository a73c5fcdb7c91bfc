/*
 * Registers both fields of the modifier's record for reflection.
 */
#include "game/stage/entity_modifier_data.h"

namespace tide {

REFLECT(EntityModifierData) {
  FIELD(entities);
  FIELD(statusEffectLookup);
}

}  // namespace tide
