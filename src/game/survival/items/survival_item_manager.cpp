#include "game/survival/items/survival_item_manager.h"

namespace tide {

REFLECT(SurvivalItemManager) {}

}  // namespace tide
