#include "game/data/characters/limit_break_config.h"

namespace tide {

REFLECT(LimitBreakConfig) {
  FIELD(limitBreakToken);
  FIELD(coin);
  FIELD(maxLevelIncrease);
}

}  // namespace tide
