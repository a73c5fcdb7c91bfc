#include "game/data/characters/awaken_config.h"

namespace tide {

REFLECT(AwakenConfig) {
  FIELD(charFragment);
  FIELD(coin);
}

}  // namespace tide
