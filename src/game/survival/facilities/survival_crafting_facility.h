#pragma once

#include "game/survival/facilities/base_station_production_facility.h"

namespace tide {

class CraftingConfig;

struct CraftFinishEventArgs {
  Ref<CraftingConfig> product;
};

/// Makes items, which go to the main camp.
class SurvivalCraftingFacility : public BaseStationProductionFacility {
  REFLECTED(SurvivalCraftingFacility, BaseStationProductionFacility)

 public:
  Event<SurvivalCraftingFacility&, const CraftFinishEventArgs&> CraftFinished;

  RecipeTable defaultAvailableRecipes() override;
  RecipeTable levelUnlockedRecipes(int level) override;
  RecipeTable globalUnlockedRecipes() override;
  /// The whole squad's skill counts, whoever does the work.
  float GetProductionTime(float externalModifier) override;

 protected:
  Ref<ProductionConfig> FindRecipe(const std::string& id) const override;
  void Deliver(const Ref<ProductionConfig>& recipe) override;
};

}  // namespace tide
