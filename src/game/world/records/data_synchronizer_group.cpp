/*
 * Gathers what the registered synchronizers extract and hands the entity's record to the save
 * manager. While the group is subscribed, the save event runs Save, which first rebuilds the
 * record's component list and then passes the whole record on under the entity's id.
 */
#include "game/world/records/data_synchronizer_group.h"

#include "game/persistence/stage_save_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/records/component_data_synchronizer.h"

namespace tide {

REFLECT(DataSynchronizerGroup) { FIELD(saveData); }

Handle<Entity> DataSynchronizerGroup::entity() const {
  if (!entity_) entity_ = GetComponent<Entity>();
  return entity_;
}

void DataSynchronizerGroup::RegisterComponentSynchronizer(Handle<IComponentDataSynchronizer> synchronizer) {
  synchronizers_.Add(synchronizer);
}

void DataSynchronizerGroup::ExtractComponentData() {
  List<Ref<IComponentData>> records;
  records.reserve(synchronizers_.size());
  for (const Handle<IComponentDataSynchronizer>& synchronizer : synchronizers_) {
    // A synchronizer that is gone or answers none is skipped, so the list can end up shorter than
    // the reserved size.
    if (Ref<IComponentData> record = synchronizer ? synchronizer->ExtractData() : nullptr)
      records.Add(std::move(record));
  }
  // The old list is replaced, not merged: a record that no synchronizer gave drops out here.
  entity()->objectData->componentData = std::move(records);
}

const std::string& DataSynchronizerGroup::GetUnitID() const { return entity()->id(); }

void DataSynchronizerGroup::Save() {
  if (!saveData) return;
  ExtractComponentData();
  StageSaveManager::Instance()->SaveUnitComponentData(GetUnitID(), entity()->objectData);
}

void DataSynchronizerGroup::SetSubscribed(bool subscribed) {
  // Looking for a listener among those of a whole stage is slow, so only one that is there is looked for.
  Event<>& saving = StageSaveManager::Instance()->SaveGameData;
  // Removing first keeps a single listener even when true is passed twice in a row.
  if (subscribed_) saving.Remove(this, &DataSynchronizerGroup::Save);
  if (subscribed) saving.Add(this, &DataSynchronizerGroup::Save);
  subscribed_ = subscribed;
}

}  // namespace tide
