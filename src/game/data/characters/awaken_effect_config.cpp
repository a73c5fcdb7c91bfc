#include "game/data/characters/awaken_effect_config.h"

namespace tide {

REFLECT(AwakenEffectConfig) {
  FIELD(activeSkillId).RefersTo("ActiveSkillConfig");
  FIELD(passiveSkillIds).RefersTo("StatusEffectConfig");
}

}  // namespace tide
