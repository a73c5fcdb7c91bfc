/*
 * Declares a recipe that yields an item, adding a result id and a quantity to the common recipe
 * columns.
 */
#pragma once

#include "game/data/survival/production_config.h"

namespace tide {

class SurvivalItemConfig;

/// A recipe for an item.
class CraftingConfig : public ProductionConfig {
  REFLECTED(CraftingConfig, ProductionConfig)

 public:
  void Validate() const override;
  Ref<SurvivalItemConfig> ResultItem() const;

  std::string result_id;
  int result_quantity = 1;
};

}  // namespace tide
