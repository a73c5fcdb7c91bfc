#pragma once

#include "game/survival/facilities/survival_production_facility.h"

namespace tide {

class SpecialProductionConfig;

/// The part of the base station that upgrades it and packs it into the car.
class SurvivalTransformationFacility : public SurvivalProductionFacility {
  REFLECTED(SurvivalTransformationFacility, SurvivalProductionFacility)

 public:
  /// Free and instant.
  const Ref<SpecialProductionConfig>& transformToCarRecipe();

  RecipeTable defaultAvailableRecipes() override;
  float GetProductionTime(float externalModifier) override;
  bool AddRecipeToQueue(Ref<ProductionConfig> recipe, Handle<SurvivalItemStorage> storage) override;
  /// An id that names no upgrade stands for packing.
  void SetData(const ProductionFacilityData& data) override;
  void OnEntityCreated() override;

 protected:
  void ProduceProduct(const Ref<ProductionConfig>& recipe) override;

 private:
  /// The base's state machine starts afresh in a resumed stage; an upgrade still in the queue shows again.
  void ShowQueuedUpgrade();

  Ref<SpecialProductionConfig> transformToCarRecipe_;
};

}  // namespace tide
