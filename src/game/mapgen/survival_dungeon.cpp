#include "game/mapgen/survival_dungeon.h"

namespace tide {

REFLECT(SurvivalDungeon) {}

}  // namespace tide
