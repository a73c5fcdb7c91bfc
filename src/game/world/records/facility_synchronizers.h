#pragma once

#include "game/survival/facilities/survival_campfire.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/resources/survival_corpse.h"
#include "game/survival/resources/survival_resource.h"
#include "game/world/records/component_data_synchronizer.h"
#include "game/world/records/facility_records.h"
#include "game/world/records/survival_records.h"

namespace tide {

/// Saves a facility's progress, and its queue as recipe ids.
class ProductionFacilityDataSynchronizer
    : public ComponentDataSynchronizer<ProductionFacilityData, SurvivalProductionFacility> {
  REFLECTED(ProductionFacilityDataSynchronizer,
            ComponentDataSynchronizer<ProductionFacilityData, SurvivalProductionFacility>)

 public:
  void ApplyConfig(const EntityConfig&) override {}
  Ref<IComponentData> ExtractData() override;

 protected:
  void ApplyData(const Ref<ProductionFacilityData>& record) override;
};

/// Saves a campfire's temperature.
class SurvivalCampfireDataSynchronizer : public ComponentDataSynchronizer<CampfireData, SurvivalCampfire> {
  REFLECTED(SurvivalCampfireDataSynchronizer, ComponentDataSynchronizer<CampfireData, SurvivalCampfire>)

 public:
  void ApplyConfig(const EntityConfig&) override {}
  Ref<IComponentData> ExtractData() override;

 protected:
  void ApplyData(const Ref<CampfireData>& record) override;
};

/// Fills a resource from its row, and saves what is left and the wait for regrowth.
class SurvivalResourceDataSynchronizer : public ComponentDataSynchronizer<SurivalResourceData, SurvivalResource> {
  REFLECTED(SurvivalResourceDataSynchronizer, ComponentDataSynchronizer<SurivalResourceData, SurvivalResource>)

 public:
  void ApplyConfig(const EntityConfig& config) override;
  Ref<IComponentData> ExtractData() override;

 protected:
  void ApplyData(const Ref<SurivalResourceData>& record) override;
};

/// Gives a corpse its hero's model and inventory, and writes back what is still in it.
class PlayerCorpseDataSynchronizer : public ComponentDataSynchronizer<PlayerCorpseData, SurvivalPlayerCorpse> {
  REFLECTED(PlayerCorpseDataSynchronizer, ComponentDataSynchronizer<PlayerCorpseData, SurvivalPlayerCorpse>)

 public:
  void ApplyConfig(const EntityConfig&) override {}
  Ref<IComponentData> ExtractData() override;

 protected:
  void ApplyData(const Ref<PlayerCorpseData>& record) override;
};

/// Saves a carcass's decay, which a restore nevertheless starts afresh.
class CorpseDataSynchronizer : public ComponentDataSynchronizer<CorpseData, SurvivalEnemyCorpse> {
  REFLECTED(CorpseDataSynchronizer, ComponentDataSynchronizer<CorpseData, SurvivalEnemyCorpse>)

 public:
  void ApplyConfig(const EntityConfig&) override {}
  Ref<IComponentData> ExtractData() override;

 protected:
  void ApplyData(const Ref<CorpseData>&) override {}
};

}  // namespace tide
