/*
 * Registers the fields of a stored layout for reflection.
 */
#include "game/mapgen/random_map_pre_gen_set.h"

namespace tide {

REFLECT(RandomMapPreGenSet) {
  FIELD(stageId);
  FIELD(mapId);
  FIELD(randomSeed);
  FIELD(dungeonCells);
  FIELD(cachedPath);
}

}  // namespace tide
