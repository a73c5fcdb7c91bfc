#pragma once

#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_item_storage.h"
#include "game/world/records/component_data_synchronizer.h"
#include "game/world/records/survival_records.h"

namespace tide {

/// Makes the "Actor" record the actor's live state, and hands its parts to the actor's siblings.
class SurvivalActorDataSynchronizer : public ComponentDataSynchronizer<SurvivalActorData, SurvivalActorBehaviour> {
  REFLECTED(SurvivalActorDataSynchronizer, ComponentDataSynchronizer<SurvivalActorData, SurvivalActorBehaviour>)

 public:
  void ApplyConfig(const EntityConfig&) override {}
  Ref<IComponentData> ExtractData() override;
  void ForgetData() override;

 protected:
  void ApplyData(const Ref<SurvivalActorData>& record) override;

 private:
  void HandOutParts(const SurvivalActorData& record);
};

/// Saves a storage's stacks as references into the table of live items.
class SurvivalItemStorageSynchronizer : public ComponentDataSynchronizer<SurvivalItemStorageData, SurvivalItemStorage> {
  REFLECTED(SurvivalItemStorageSynchronizer, ComponentDataSynchronizer<SurvivalItemStorageData, SurvivalItemStorage>)

 public:
  void ApplyConfig(const EntityConfig&) override {}
  Ref<IComponentData> ExtractData() override;
  void ForgetData() override;

 protected:
  void ApplyData(const Ref<SurvivalItemStorageData>& record) override;
};

}  // namespace tide
