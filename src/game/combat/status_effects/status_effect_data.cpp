#include "game/combat/status_effects/status_effect_data.h"

namespace tide {

REFLECT(StatusEffectData) {
  FIELD(id);
  FIELD(source);
  FIELD(target);
  FIELD(statusEffectConfigId);
}

}  // namespace tide
