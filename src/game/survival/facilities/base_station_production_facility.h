#pragma once

#include "game/survival/facilities/survival_production_facility.h"

namespace tide {

/// A facility built into the base station, whose model shows the work.
class BaseStationProductionFacility : public SurvivalProductionFacility {
  REFLECTED(BaseStationProductionFacility, SurvivalProductionFacility)

 public:
  Handle<Entity> baseStation() const;

  /// Also asks for the upgrade's base level.
  bool CanUpgrade() override;
  /// Ids that name neither a recipe nor an upgrade are dropped.
  void SetData(const ProductionFacilityData& data) override;

 protected:
  void OnWake() override;
  void ProduceProduct(const Ref<ProductionConfig>& recipe) final;

  /// The row of this facility's own kind, or none.
  virtual Ref<ProductionConfig> FindRecipe(const std::string& id) const = 0;
  /// For every recipe that is no upgrade.
  virtual void Deliver(const Ref<ProductionConfig>& recipe) = 0;

 private:
  void PlayStartAnim();
  void PlayWorkingAnim();
  void PlayStopAnim();
  void PlayAnim(const std::string& clipName);
};

}  // namespace tide
