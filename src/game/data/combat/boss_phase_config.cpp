#include "game/data/combat/boss_phase_config.h"

namespace tide {

REFLECT(BossRoutine) {
  FIELD(probability);
  FIELD(stateSeq);
  FIELD(duration);
}

REFLECT(BossPhaseConfig) {
  FIELD(routines);
  FIELD(hpUpperBound);
  FIELD(hpLowerBound);
}

}  // namespace tide
