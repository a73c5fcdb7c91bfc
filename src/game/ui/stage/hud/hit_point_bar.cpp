#include "game/ui/stage/hud/hit_point_bar.h"

namespace tide {

REFLECT(HitPointBar) {}

}  // namespace tide
