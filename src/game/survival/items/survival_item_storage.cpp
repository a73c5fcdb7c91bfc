#include "game/survival/items/survival_item_storage.h"

namespace tide {

REFLECT(SurvivalItemStorage) {}

}  // namespace tide
