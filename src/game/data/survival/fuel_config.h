#pragma once

#include "game/data/survival/production_config.h"

namespace tide {

/// What a campfire burns. The row is named after the item.
class FuelConfig : public ProductionConfig {
  REFLECTED(FuelConfig, ProductionConfig)

 public:
  void CheckContent(ContentCheck& check) const override;

  /// The campfire's hit points that one item restores.
  float fuelValue = 0;
};

}  // namespace tide
