#include "game/survival/facilities/construction.h"

namespace tide {

REFLECT(Construction) {}

}  // namespace tide
