#pragma once

#include "game/core/singleton.h"
#include "game/survival/items/survival_item_factory.h"

namespace tide {

/// The table of the stage's live items, through which saved storages find theirs by id.
class SurvivalItemManager : public Singleton<SurvivalItemManager> {
  REFLECTED(SurvivalItemManager, Singleton<SurvivalItemManager>)

 public:
  using ItemTable = Map<std::string, Ref<SurvivalItemData>>;
  static constexpr const char* itemDictKey = "ItemData";

  /// A new item in the table; none unless the row makes a `T`.
  template <class T = SurvivalItemData>
  Ref<T> CreateItem(const std::string& itemId) {
    const Ref<T> item = itemFactory.CreateItem<T>(itemId);
    if (item) AddItem(item);
    return item;
  }
  /// A fresh item of the same row: nothing else is taken over.
  template <class T>
  Ref<T> CloneItem(const Ref<T>& item) {
    return CreateItem<T>(item->itemConfigId);
  }
  /// Throws if the id is taken.
  void AddItem(const Ref<SurvivalItemData>& item);
  Ref<SurvivalItemData> GetItem(const std::string& key) const { return itemDict_.Get(key); }
  void DiscardItem(const Ref<SurvivalItemData>& item) { itemDict_.Remove(item->id); }
  const ItemTable& itemDict() const { return itemDict_; }

  SurvivalItemFactory itemFactory;

 protected:
  void OnWake() override;

 private:
  void SaveGameData();
  void OnGeneralDataLoaded();

  ItemTable itemDict_;
};

}  // namespace tide
