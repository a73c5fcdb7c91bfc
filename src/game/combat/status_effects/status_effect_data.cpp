#include "game/combat/status_effects/status_effect_data.h"

namespace tide {

REFLECT(StatusEffectData::StatusEffectCustomData) {
  FIELD(customValue);
  FIELD(customPercentage);
}

REFLECT(StatusEffectData) {
  FIELD(id);
  FIELD(source);
  FIELD(target);
  FIELD(statusEffectConfigId);
  FIELD(customData);
}

}  // namespace tide
