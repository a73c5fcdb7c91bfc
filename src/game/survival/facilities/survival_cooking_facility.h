#pragma once

#include "game/survival/facilities/base_station_production_facility.h"

namespace tide {

class CookingConfig;

struct CookFinishEventArgs {
  Ref<CookingConfig> product;
};

/// Cooks for the stage's stock of food.
class SurvivalCookingFacility : public BaseStationProductionFacility {
  REFLECTED(SurvivalCookingFacility, BaseStationProductionFacility)

 public:
  Event<SurvivalCookingFacility&, const CookFinishEventArgs&> CookFinished;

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
