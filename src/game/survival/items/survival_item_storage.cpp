/*
 * Holds stacks of items in one list with two lookups, by config id and by type, that must change
 * together. Adding first tops up existing stacks, then splits the rest into new ones, as far as
 * CanAddItem allows; a negative amount runs through the same path and takes units out. Stacks
 * emptied on that path also leave the SurvivalItemManager's table, whereas RemoveItem leaves the
 * item registered there. Changes are reported through two events, one for quantities and one for
 * items.
 */
#include "game/survival/items/survival_item_storage.h"

#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/survival/building_config.h"
#include "game/data/survival/production_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/world/entity/entity.h"

namespace tide {
namespace {

template <class Key>
bool RemoveFromLookup(Map<Key, SurvivalItemStorage::Items>& lookup, const Key& key, const Ref<SurvivalItemData>& item) {
  SurvivalItemStorage::Items* stacks = lookup.Find(key);
  if (!stacks || !stacks->Remove(item)) return false;
  // A key goes with its last stack. GetFirstItemWithConfigId relies on this, as it takes the front
  // of any list it finds.
  if (stacks->empty()) lookup.Remove(key);
  return true;
}

}  // namespace

REFLECT(SurvivalItemStorage) {}

Handle<SurvivalItemStorage> SurvivalItemStorage::Of(Handle<Entity> entity) {
  if (!entity) return nullptr;
  if (entity->IsMainCamp()) return SurvivalMainCamp::Instance();
  return entity->GetComponentInChildren<SurvivalItemStorage>();
}

int SurvivalItemStorage::AddItem(Ref<SurvivalItemData> item) {
  // Copied because the call below may reset `item` to null, and a reference into it would then
  // dangle.
  const std::string key = item->itemConfigId;
  return AddItem(key, static_cast<float>(item->quantity), item);
}

int SurvivalItemStorage::AddItem(const std::string& key, float quantity) {
  Ref<SurvivalItemData> item;
  return AddItem(key, quantity, item);
}

int SurvivalItemStorage::AddItem(const std::string& key, float quantity, Ref<SurvivalItemData>& item) {
  const Ref<SurvivalItemConfig> row = GameConfigManager::Instance()->itemConfig[key];
  if (!row) return 0;
  const int units = ToInt(quantity);
  int added = ConcatToStackPile(*row, units);
  // With a maximum of 10 and one stack of 7, adding 15 moves 3 into that stack and hands 12 to
  // AddNewStacks. A negative amount stops after the stacks, so no more is taken than they hold.
  if (quantity > 0 && static_cast<float>(added) != quantity) added += AddNewStacks(key, units - added, item);
  // Sent even if nothing could be added; the count is then 0.
  Announce(row, added, item);
  return added;
}

void SurvivalItemStorage::UseUpOneOf(Ref<SurvivalItemData> stack) {
  if (!ContainsItem(stack)) return;
  // The parameter is a reference of its own, so the stack can still be read after it is discarded.
  if (--stack->quantity == 0) DiscardStack(stack);
  Announce(stack->itemConfig(), -1, nullptr);
}

void SurvivalItemStorage::Announce(const Ref<SurvivalItemConfig>& row, int quantityChanged,
                                   const Ref<SurvivalItemData>& item) {
  StorageItemQuantityChanged.SafeInvoke(*this, {row, quantityChanged});
  StorageItemChanged.SafeInvoke(*this, {item});
}

void SurvivalItemStorage::DiscardStack(const Ref<SurvivalItemData>& stack) {
  // Virtual: an inventory unequips the weapon at this point.
  RemoveItemInternal(stack);
  SurvivalItemManager::Instance()->DiscardItem(stack);
}

int SurvivalItemStorage::ConcatToStackPile(const SurvivalItemConfig& row, int quantity) {
  const Items* stacks = StacksOf(row.id);
  if (!stacks) return 0;
  const int max = GetSlotMaxQuantity(row);
  int remaining = quantity;
  Items emptied;
  for (const Ref<SurvivalItemData>& stack : *stacks) {
    if (remaining == 0) break;
    // Negative amounts drain a stack down to 0, positive ones fill it up to the maximum. Taking 6
    // from stacks of 4 and 5 moves -4, then -2, and leaves 3 in the second. The inner max keeps a
    // stack that is already above the maximum from losing units during an add.
    const int moved = std::clamp(remaining, -stack->quantity, std::max(0, max - stack->quantity));
    stack->quantity += moved;
    remaining -= moved;
    if (stack->quantity == 0) emptied.Add(stack);
  }
  // Done after the loop, because discarding changes the very list it walks.
  for (const Ref<SurvivalItemData>& stack : emptied) DiscardStack(stack);
  return quantity - remaining;
}

int SurvivalItemStorage::AddNewStacks(const std::string& key, int units, Ref<SurvivalItemData>& item) {
  const Handle<SurvivalItemManager> liveItems = SurvivalItemManager::Instance();
  // A caller's own item is used as it is, so it keeps its id and its durability.
  if (!item) item = liveItems->CreateItem(key);
  if (!item) return 0;
  item->quantity = units;
  int added = 0;
  for (const Ref<SurvivalItemData>& piece : SplitItem(item)) {
    if (CanAddItem(piece)) {
      AddItemInternal(piece);
      newItemHash_.Add(piece->id);
      added += piece->quantity;
    } else if (piece != item) {
      newItemHash_.Add(item->id);
      // A refused clone gives its units back to `item`, which comes last in the pieces. Whatever
      // finds no room therefore ends up in `item` for the caller to see.
      item->quantity += piece->quantity;
      liveItems->DiscardItem(piece);
    }
  }
  // Happens when there were no units to place.
  if (item->quantity == 0) liveItems->DiscardItem(std::exchange(item, nullptr));
  return added;
}

SurvivalItemStorage::Items SurvivalItemStorage::SplitItem(const Ref<SurvivalItemData>& item) const {
  // At least 1, or a maximum of 0 would keep the loop below from ever ending.
  const int max = std::max(1, GetSlotMaxQuantity(*item->itemConfig()));
  Items pieces;
  while (item->quantity > max) {
    // For 25 units and a maximum of 10 the pieces are 10, 10 and 5. The last one is the original;
    // the clones are newly registered items.
    const Ref<SurvivalItemData> piece = SurvivalItemManager::Instance()->CloneItem(item);
    piece->quantity = max;
    item->quantity -= max;
    pieces.Add(piece);
  }
  if (item->quantity > 0) pieces.Add(item);
  return pieces;
}

void SurvivalItemStorage::AddItemCollection(const Amounts& items) {
  for (const auto& [itemId, quantity] : items) AddItem(itemId, quantity);
}

bool SurvivalItemStorage::RemoveItem(Ref<SurvivalItemData> item) {
  if (!RemoveItemInternal(item)) return false;
  // No quantity event is raised by this overload.
  StorageItemChanged.SafeInvoke(*this, {item});
  return true;
}

bool SurvivalItemStorage::RemoveItem(Ref<SurvivalItemData> item, int quantity) {
  if (!ContainsItem(item) || item->quantity < quantity) return false;
  item->quantity -= quantity;
  // Raises the item event ahead of the quantity event. Taking part of a stack raises the quantity
  // event alone.
  if (item->quantity == 0) RemoveItem(item);
  StorageItemQuantityChanged.SafeInvoke(*this, {item->itemConfig(), -quantity});
  return true;
}

void SurvivalItemStorage::TransferItemFromStorage(SurvivalItemStorage& fromStorage, Ref<SurvivalItemData> item) {
  if (!fromStorage.ContainsItem(item)) return;
  if (IsATypeOf(item->itemConfig()->itemType, SurvivalItemType::Material)) {
    // Materials move by count: the add runs first, and its result decides how many units leave the
    // source.
    fromStorage.RemoveItem(item, AddItem(item->itemConfigId, static_cast<float>(item->quantity)));
  } else if (AddItem(item) > 0) {
    fromStorage.RemoveItem(item);
  }
}

// An empty list of amounts is always fulfilled.
bool SurvivalItemStorage::HoldsAll(const Amounts& amounts) const {
  for (const auto& [itemId, amount] : amounts) {
    if (GetItemQuantity(itemId) < amount) return false;
  }
  return true;
}

bool SurvivalItemStorage::IsIngredientsEnough(const ProductionConfig& recipe) const {
  return HoldsAll(GameFormula::GetRecipeIngredients(recipe));
}

bool SurvivalItemStorage::IsIngredientsEnough(const BuildingConfig& recipe) const { return HoldsAll(recipe.cost); }

void SurvivalItemStorage::ConsumeIngredients(const Amounts& ingredients, bool refund) {
  for (const auto& [itemId, amount] : ingredients) {
    // The clamp keeps a negative amount from turning a payment into a gift.
    const int units = std::max(0, ToInt(amount));
    // Nothing here checks that the full amount is held; a payment takes what it finds, so ask
    // IsIngredientsEnough first. Items that are not held are skipped, and raise no events.
    if (refund || StacksOf(itemId)) AddItem(itemId, static_cast<float>(refund ? units : -units));
  }
}

void SurvivalItemStorage::ConsumeIngredients(const ProductionConfig& recipe, bool refund) {
  ConsumeIngredients(GameFormula::GetRecipeIngredients(recipe), refund);
}

void SurvivalItemStorage::ConsumeIngredients(const BuildingConfig& recipe, bool refund) {
  ConsumeIngredients(recipe.cost, refund);
}

// Raises no events and registers nothing with the manager. Taking the list by value keeps it
// intact when `data_` is cleared, even if it was copied from there.
void SurvivalItemStorage::SetItemData(Items items) {
  data_.clear();
  itemConfigIdLookup_.clear();
  itemTypeLookup_.clear();
  for (const Ref<SurvivalItemData>& item : items) AddItemInternal(item);
}

bool SurvivalItemStorage::ContainsItem(const Ref<SurvivalItemData>& item) const {
  const Items* stacks = item ? StacksOf(item->itemConfigId) : nullptr;
  return stacks && stacks->Contains(item);
}

float SurvivalItemStorage::GetItemQuantity(const std::string& itemConfigId) const {
  int units = 0;
  if (const Items* stacks = StacksOf(itemConfigId)) {
    for (const Ref<SurvivalItemData>& stack : *stacks) units += stack->quantity;
  }
  return static_cast<float>(units);
}

Ref<SurvivalItemData> SurvivalItemStorage::GetFirstItemWithConfigId(const std::string& id) const {
  const Items* stacks = StacksOf(id);
  return stacks ? stacks->front() : nullptr;
}

Ref<SurvivalWeaponData> SurvivalItemStorage::FindSuitableTool(const List<std::string>& requireEquipmentIds,
                                                              bool& success) const {
  // The order of the ids is the order of preference.
  const int held = requireEquipmentIds.FindIndex([this](const std::string& id) { return StacksOf(id); });
  // An empty list needs no tool, so it succeeds with a null result.
  success = requireEquipmentIds.empty() || held >= 0;
  return held >= 0 ? GetFirstItemWithConfigId(requireEquipmentIds[held]).As<SurvivalWeaponData>() : nullptr;
}

void SurvivalItemStorage::AddItemInternal(const Ref<SurvivalItemData>& item) {
  // An item without a row has no type to file it under and is left out silently.
  if (!item || !item->itemConfig()) return;
  data_.Add(item);
  itemConfigIdLookup_[item->itemConfigId].Add(item);
  itemTypeLookup_[item->itemConfig()->itemType].Add(item);
}

bool SurvivalItemStorage::RemoveItemInternal(const Ref<SurvivalItemData>& item) {
  // The id lookup decides whether the item is held; if it is not, the other two collections stay
  // untouched.
  if (!item || !RemoveFromLookup(itemConfigIdLookup_, item->itemConfigId, item)) return false;
  RemoveFromLookup(itemTypeLookup_, item->itemConfig()->itemType, item);
  data_.Remove(item);
  return true;
}

}  // namespace tide
