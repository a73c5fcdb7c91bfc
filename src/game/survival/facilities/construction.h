#pragma once

#include "game/survival/facilities/survival_production_facility.h"

namespace tide {

class BuildingConfig;
class SpecialProductionConfig;

/// A building site, whose one product is the building.
class Construction : public SurvivalProductionFacility {
  REFLECTED(Construction, SurvivalProductionFacility)

 public:
  const Ref<SpecialProductionConfig>& constructRecipe();
  /// None if the site names no building row.
  Ref<tide::BuildingConfig> BuildingConfig() const;
  /// The entity row of the finished building.
  std::string resultId() const;

  RecipeTable defaultAvailableRecipes() override;
  void SetData(const ProductionFacilityData& data) override;
  void OnEntityCreated() override;
  /// The site's hit points grow with it.
  void IncreaseProgress(float t) override;
  /// Shows the model of the template at `path` as a hologram.
  virtual void SetModel(const std::string& path);

 protected:
  void ProduceProduct(const Ref<ProductionConfig>& recipe) override;

 private:
  void TakeShapeOf(const tide::BuildingConfig& building);

  Ref<SpecialProductionConfig> constructRecipe_;
};

}  // namespace tide
