/*
 * Kills its entity as soon as a change leaves the storage empty.
 */
#include "game/survival/resources/survival_resource_box.h"

#include "game/survival/items/survival_item_storage.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(SurvivalResourceBox) {}

Handle<SurvivalItemStorage> SurvivalResourceBox::storage() const {
  return entity()->GetComponentInChildren<SurvivalItemStorage>(true);
}

void SurvivalResourceBox::OnWake() {
  // The storage may sit on an inactive child, but it must exist by the time the box wakes.
  storage()->StorageItemChanged.Add(this, &SurvivalResourceBox::OnStorageItemChanged);
}

void SurvivalResourceBox::OnStorageItemChanged() {
  if (storage()->isEmpty()) entity()->KillIt();
}

}  // namespace tide
