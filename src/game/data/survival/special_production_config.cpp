/*
 * Registers a recipe type that adds no columns to ProductionConfig.
 */
#include "game/data/survival/special_production_config.h"

namespace tide {

REFLECT(SpecialProductionConfig) {}

}  // namespace tide
