#pragma once

#include "game/data/survival/production_config.h"

namespace tide {

/// A recipe that turns a ruin into a working entity.
class RepairableConfig : public ProductionConfig {
  REFLECTED(RepairableConfig, ProductionConfig)

 public:
  void Validate() const override;

  std::string result_id;
};

}  // namespace tide
