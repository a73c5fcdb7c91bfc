#include "game/world/entity/activatable.h"

namespace tide {

REFLECT(Activatable) {}

}  // namespace tide
