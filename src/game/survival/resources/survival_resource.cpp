#include "game/survival/resources/survival_resource.h"

namespace tide {

REFLECT(SurvivalResource) {}

}  // namespace tide
