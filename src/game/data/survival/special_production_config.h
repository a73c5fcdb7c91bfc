#pragma once

#include "game/data/survival/production_config.h"

namespace tide {

/// A recipe made in play, for raising a building or packing the base into its vehicle.
class SpecialProductionConfig : public ProductionConfig {
  REFLECTED(SpecialProductionConfig, ProductionConfig)
};

}  // namespace tide
