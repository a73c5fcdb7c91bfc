#include "game/survival/items/survival_item_data.h"

namespace tide {

REFLECT(SurvivalItemData) {
  FIELD(id);
  FIELD(quantity);
  FIELD(itemConfigId);
}

}  // namespace tide
