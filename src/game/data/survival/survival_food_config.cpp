/*
 * Registers a food row that adds no columns to StaticGameConfig.
 */
#include "game/data/survival/survival_food_config.h"

namespace tide {

REFLECT(SurvivalFoodConfig) {}

}  // namespace tide
