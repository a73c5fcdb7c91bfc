#pragma once

#include "game/data/survival/production_config.h"

namespace tide {

/// A recipe, offered by the facility `ownerId`, that turns the facility `targetId` into `morphId`.
class FacilityUpgradeConfig : public ProductionConfig {
  REFLECTED(FacilityUpgradeConfig, ProductionConfig)

 public:
  void Validate() const override;

  std::string ownerId;
  std::string targetId;
  std::string morphId;
  int baseLevelRequirement = 0;
};

}  // namespace tide
