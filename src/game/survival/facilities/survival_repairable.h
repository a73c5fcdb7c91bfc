#pragma once

#include "game/survival/facilities/survival_production_facility.h"
#include "game/world/entity/entity_events.h"

namespace tide {

/// A broken object that morphs into its repaired form once a hero has mended it.
class SurvivalRepairable : public SurvivalProductionFacility {
  REFLECTED(SurvivalRepairable, SurvivalProductionFacility)

 public:
  /// With the old entity. Its listeners are dropped afterwards.
  Event<Object&, const EntityEventArgs&> EntityRepaired;

  RecipeTable defaultAvailableRecipes() override;
  void SetData(const ProductionFacilityData& data) override;

  std::string repairConfigId;

 protected:
  void ProduceProduct(const Ref<ProductionConfig>& recipe) override;
};

}  // namespace tide
