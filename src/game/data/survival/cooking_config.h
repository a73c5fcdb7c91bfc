#pragma once

#include "game/data/survival/production_config.h"

namespace tide {

/// A recipe that adds to the camp's food.
class CookingConfig : public ProductionConfig {
  REFLECTED(CookingConfig, ProductionConfig)

 public:
  float foodValue = 0;
  std::string assetId;
  std::string icon;
};

}  // namespace tide
