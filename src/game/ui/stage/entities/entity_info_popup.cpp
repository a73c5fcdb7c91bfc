/*
 * Keeps the card in step with one entity at a time. SetEntity moves the listeners from the old
 * entity to the new one and fills both parts of the card; later changes to a corpse's storage or a
 * resource's yield come back through the two handlers, which refill the resource list from
 * targetEntity_.
 */
#include "game/ui/stage/entities/entity_info_popup.h"

#include "game/data/entities/entity_config.h"
#include "game/survival/items/survival_item_storage.h"
#include "game/survival/resources/survival_corpse.h"
#include "game/survival/resources/survival_resource.h"
#include "game/ui/stage/entities/resource_mat_cell_container.h"
#include "game/ui/stage/entities/unit_attribute.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(EntityInfoPopup) {
  FIELD(attValues);
  FIELD(resourceInfo);
}

void EntityInfoPopup::SetEntity(Handle<Entity> entity) {
  // Must come before the base call, which overwrites targetEntity_ and with it the only way here
  // to reach the old entity's events.
  if (targetEntity_) {
    ListenToResources(targetEntity_, false);
    if (attValues) attValues->ReleaseEventListener(targetEntity_);
  }
  Super::SetEntity(entity);
  if (!targetEntity_) {
    if (attValues) attValues->Reset();
    return;
  }
  ListenToResources(targetEntity_, true);
  if (attValues) {
    attValues->SetUnitAttribute(targetEntity_);
    attValues->RetainEventListener(targetEntity_);
  }
  SetupResourceInfo(targetEntity_);
}

// A hero's corpse is followed through its item storage, other entities through their collect event
// if they are resources. Removing before adding keeps a repeated call from subscribing twice.
void EntityInfoPopup::ListenToResources(Handle<Entity> entity, bool listen) {
  const Ref<EntityConfig>& row = entity->entityConfig();
  if (row && row->IsPlayerCorpse()) {
    const Handle<SurvivalPlayerCorpse> corpse = entity->GetComponentInChildren<SurvivalPlayerCorpse>();
    if (const Handle<SurvivalItemStorage> storage = corpse ? corpse->itemStorage() : nullptr) {
      storage->StorageItemChanged.Remove(this, &Self::OnStorageItemChanged);
      if (listen) storage->StorageItemChanged.Add(this, &Self::OnStorageItemChanged);
    }
  } else if (const Handle<SurvivalResource> resource = entity.As<SurvivalResource>()) {
    resource->ResourceOnCollect.Remove(this, &Self::OnResourceCollected);
    if (listen) resource->ResourceOnCollect.Add(this, &Self::OnResourceCollected);
  }
}

void EntityInfoPopup::SetupResourceInfo(Handle<Entity> entity) {
  if (!resourceInfo) return;
  resourceInfo->SetResource(entity);
  // The list stands in a row with its heading, and a wall or a wreck yields nothing to head.
  const Handle<SceneObject> row = resourceInfo->object()->parent();
  // If the list sits directly under the popup, its parent is the popup itself, and hiding that
  // would hide the whole card.
  if (row && row != object())
    row->SetActive(resourceInfo->resourceMode != ResourceMatCellContainer::ResourceMode::None);
}

void EntityInfoPopup::OnStorageItemChanged(SurvivalItemStorage&, const StorageItemChangedEventArgs&) {
  SetupResourceInfo(targetEntity_);
}

void EntityInfoPopup::OnResourceCollected(SurvivalResource&) { SetupResourceInfo(targetEntity_); }

}  // namespace tide
