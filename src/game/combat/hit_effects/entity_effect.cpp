/*
 * Registers the effect record's duration, interval and timer for reflection.
 */
#include "game/combat/hit_effects/entity_effect.h"

namespace tide {

REFLECT(EntityEffectData) {
  FIELD(duration);
  FIELD(interval);
  FIELD(intervalTimer);
}

}  // namespace tide
