/*
 * Limits what a unit carries by two numbers from its entity config: the slots, and the units that
 * fit in one slot. The storage base class asks GetSlotMaxQuantity and CanAddItem when it fills and
 * opens stacks, so these overrides shape its adding code. Removal is hooked as well, to take a
 * weapon out of the hand before it leaves the bag.
 */
#include "game/survival/items/survival_actor_inventory.h"

#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(SurvivalActorInventory) {}

void SurvivalActorInventory::OnEntityCreated() {
  if (cooldownTimer) cooldownTimer->Start();
  const auto params = entity()->entityConfig()->GetParameters<EntityConfig::CollectorParams>();
  // Without collector parameters the unit has no slots and can carry nothing.
  InventorySize = params ? params->inventorySize : 0;
  InventoryQuantity = params ? params->inventoryQuantity : 0;
}

void SurvivalActorInventory::OnEntityDisappearing() {
  if (cooldownTimer) cooldownTimer->Stop();
}

int SurvivalActorInventory::GetSlotMaxQuantity(const SurvivalItemConfig& row) const {
  // Functional items never stack, whatever the unit's stats add.
  if (IsATypeOf(row.itemType, SurvivalItemType::FunctionalItemTypes)) return 1;
  const int extraUnits = entity()->statModifiers->inventorySlotCapacity;
  return InventoryQuantity + extraUnits;
}

bool SurvivalActorInventory::IsInventoryFull(const std::string& itemConfigId, int quantity) const {
  if (CanAddItem(1)) return false;
  if (itemConfigId.empty()) return true;
  const Ref<SurvivalItemConfig> row = GameConfigManager::Instance()->itemConfig.GetDict().Get(itemConfigId);
  if (!row) {
    Log::Error("Item not found: {}", itemConfigId);
    return true;
  }
  const int max = GetSlotMaxQuantity(*row);
  const Items* stacks = StacksOf(itemConfigId);
  if (max <= 1 || !stacks) return true;
  // The whole quantity must fit into one stack. With a maximum of 10, a stack of 7 takes 3 more
  // but not 4, and two stacks of 8 also refuse 4.
  return stacks->All([&](const Ref<SurvivalItemData>& stack) { return stack->quantity + quantity > max; });
}

bool SurvivalActorInventory::CanAddItem(const Ref<SurvivalItemData>& item) const {
  return item && !IsInventoryFull(item->itemConfigId, item->quantity);
}

bool SurvivalActorInventory::RemoveItemInternal(const Ref<SurvivalItemData>& item) {
  const Handle<SurvivalActorBehaviour> actor = unit()->survivalActor;
  // Must come before the base call, while the item is still in the inventory.
  if (item && actor && actor->equippedWeapon() == item) actor->UnequipWeapon(true, false, true);
  return Super::RemoveItemInternal(item);
}

void SurvivalActorInventory::StartItemCooldown(const SurvivalItemConfig& row) {
  // A new cooldown replaces the running one instead of adding to it.
  if (cooldownTimer) cooldownTimer->Stop();
  cooldownTimer = Timer::StartSimpleTimer({}, row.cooldown);
  CooldownStarted.Invoke(*this, {row.cooldown});
}

}  // namespace tide
