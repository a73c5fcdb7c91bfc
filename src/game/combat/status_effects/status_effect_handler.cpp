#include "game/combat/status_effects/status_effect_handler.h"

namespace tide {

REFLECT(StatusEffectHandler) {}

}  // namespace tide
