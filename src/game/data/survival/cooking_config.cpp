/*
 * Registers the columns that a cooking recipe adds to ProductionConfig.
 */
#include "game/data/survival/cooking_config.h"

namespace tide {

REFLECT(CookingConfig) {
  FIELD(foodValue);
  FIELD(assetId);
  FIELD(icon).RefersTo("icon");
}

}  // namespace tide
