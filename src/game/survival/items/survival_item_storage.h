#pragma once

#include "game/data/survival/survival_item_type.h"
#include "game/survival/items/survival_item_data.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class BuildingConfig;
class ProductionConfig;

struct StorageItemChangedEventArgs {
  /// May be none.
  Ref<SurvivalItemData> item;
};

struct StorageItemQuantityChangedEventArgs {
  Ref<SurvivalItemConfig> item;
  int quantityChanged = 0;
  bool isNew = false;
};

/// The item stacks that an entity holds, in the order of their slots. The plain kind holds one unit in each.
class SurvivalItemStorage : public RTSEntityBehavior {
  REFLECTED(SurvivalItemStorage, RTSEntityBehavior)

 public:
  using Items = List<Ref<SurvivalItemData>>;
  using Amounts = Map<std::string, float>;

  /// An entity's own storage, or the camp's for the main camp. None if it has neither.
  static Handle<SurvivalItemStorage> Of(Handle<Entity> entity);

  Event<SurvivalItemStorage&, const StorageItemChangedEventArgs&> StorageItemChanged;
  Event<SurvivalItemStorage&, const StorageItemQuantityChangedEventArgs&> StorageItemQuantityChanged;

  // Adding and removing. `AddItem` answers the units added; a negative quantity removes what there is.

  /// What does not merge into stacks is stored as this very object.
  int AddItem(Ref<SurvivalItemData> item);
  int AddItem(const std::string& key, float quantity);
  /// Afterwards `item` is the last new stack, or holds the units that found no room, or is none.
  virtual int AddItem(const std::string& key, float quantity, Ref<SurvivalItemData>& item);
  void AddItemCollection(const Amounts& items);
  /// The whole stack, which stays in the table of live items.
  bool RemoveItem(Ref<SurvivalItemData> item);
  /// False, with nothing changed, unless this storage holds the stack and the stack that many units.
  bool RemoveItem(Ref<SurvivalItemData> item, int quantity);
  /// Takes one unit from this very stack, as `AddItem` would from the first of its row.
  void UseUpOneOf(Ref<SurvivalItemData> stack);
  /// Takes as much of a material as finds room, and any other item whole or not at all.
  void TransferItemFromStorage(SurvivalItemStorage& fromStorage, Ref<SurvivalItemData> item);
  virtual bool CanAddItem(const Ref<SurvivalItemData>&) const { return true; }
  virtual int GetSlotMaxQuantity(const SurvivalItemConfig&) const { return 1; }

  // Recipes.

  bool IsIngredientsEnough(const ProductionConfig& recipe) const;
  bool IsIngredientsEnough(const BuildingConfig& recipe) const;
  void ConsumeIngredients(const Amounts& ingredients, bool refund);
  void ConsumeIngredients(const ProductionConfig& recipe, bool refund);
  void ConsumeIngredients(const BuildingConfig& recipe, bool refund);

  // Contents.

  /// The live list: walk a copy while changing the storage.
  const Items& GetItemData() const { return data_; }
  /// Raises no event, and skips what is none or has no row.
  void SetItemData(Items items);
  bool isEmpty() const { return data_.empty(); }
  bool ContainsItem(const Ref<SurvivalItemData>& item) const;
  float GetItemQuantity(const std::string& itemConfigId) const;
  /// Of exactly this type: a mask matches nothing.
  Items GetItemWithType(SurvivalItemType type) const { return itemTypeLookup_.Get(type); }
  Ref<SurvivalItemData> GetFirstItemWithConfigId(const std::string& id) const;
  /// What a hero unloads at the camp.
  Items GetAutoPutInCampItems() const { return GetItemWithType(SurvivalItemType::Material); }
  /// The first of the ids that is held. An empty list is a success without a tool.
  Ref<SurvivalWeaponData> FindSuitableTool(const List<std::string>& requireEquipmentIds, bool& success) const;

  bool IsNewItem(const std::string& itemId) const { return newItemHash_.Contains(itemId); }
  void RemoveNewItem(const std::string& itemId) { newItemHash_.Remove(itemId); }

 protected:
  void AddItemInternal(const Ref<SurvivalItemData>& item);
  virtual bool RemoveItemInternal(const Ref<SurvivalItemData>& item);
  /// None if nothing of that row is held.
  const Items* StacksOf(const std::string& itemConfigId) const { return itemConfigIdLookup_.Find(itemConfigId); }

 private:
  void Announce(const Ref<SurvivalItemConfig>& row, int quantityChanged, const Ref<SurvivalItemData>& item);
  void DiscardStack(const Ref<SurvivalItemData>& stack);
  bool HoldsAll(const Amounts& amounts) const;
  int ConcatToStackPile(const SurvivalItemConfig& row, int quantity);
  int AddNewStacks(const std::string& key, int units, Ref<SurvivalItemData>& item);
  Items SplitItem(const Ref<SurvivalItemData>& item) const;

  Items data_;
  Map<std::string, Items> itemConfigIdLookup_;
  Map<SurvivalItemType, Items> itemTypeLookup_;
  Set<std::string> newItemHash_;
};

}  // namespace tide
