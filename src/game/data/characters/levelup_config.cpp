#include "game/data/characters/levelup_config.h"

namespace tide {

REFLECT(LevelupConfig) {
  FIELD(charExp);
  FIELD(coin);
}

}  // namespace tide
