#pragma once

#include "game/core/timing/timer.h"
#include "game/survival/items/survival_item_storage.h"
#include "game/world/entity/entity_listeners.h"

namespace tide {

/// What a unit carries: a few slots, and the cooldown that all its consumables share.
class SurvivalActorInventory : public SurvivalItemStorage,
                               public IEntityCreatedListener,
                               public IEntityDisappearingListener {
  REFLECTED(SurvivalActorInventory, SurvivalItemStorage)

 public:
  struct CooldownStartedEventArgs {
    float interval = 0;
  };

  Event<SurvivalActorInventory&, const CooldownStartedEventArgs&> CooldownStarted;

  /// Never while a slot is free; otherwise unless a stack of that row has room for `quantity` more.
  bool IsInventoryFull(const std::string& itemConfigId, int quantity) const;
  /// Whether that many slots are free.
  bool CanAddItem(int newItemCount) const { return InventorySize - GetItemData().count() >= newItemCount; }
  bool CanAddItem(const Ref<SurvivalItemData>& item) const override;
  int GetSlotMaxQuantity(const SurvivalItemConfig& row) const override;
  bool ContainsAnyResource() const { return !GetAutoPutInCampItems().empty(); }
  void StartItemCooldown(const SurvivalItemConfig& row);

  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  /// Slots.
  int InventorySize = 0;
  /// Units of a material in one slot, before the unit's stats.
  int InventoryQuantity = 0;
  Ref<Timer> cooldownTimer;

 protected:
  bool RemoveItemInternal(const Ref<SurvivalItemData>& item) override;
};

}  // namespace tide
