#pragma once

#include "game/ui/stage/entities/entity_popup.h"

namespace tide {

class ResourceMatCellContainer;
class SurvivalItemStorage;
class SurvivalResource;
class UnitAttribute;
struct StorageItemChangedEventArgs;

/// The card of a selected entity that is not a hero: its values, and what it yields or holds.
class EntityInfoPopup : public EntityPopup {
  REFLECTED(EntityInfoPopup, EntityPopup)

 public:
  Handle<UnitAttribute> attValues;
  Handle<ResourceMatCellContainer> resourceInfo;

  void SetEntity(Handle<Entity> entity) override;
  void SetupResourceInfo(Handle<Entity> entity);

 private:
  void ListenToResources(Handle<Entity> entity, bool listen);
  void OnStorageItemChanged(SurvivalItemStorage& sender, const StorageItemChangedEventArgs& args);
  void OnResourceCollected(SurvivalResource& sender);
};

}  // namespace tide
