#pragma once

#include "game/survival/items/survival_item_data.h"

namespace tide {

/// Makes items of the right kind from their rows, without registering them.
class SurvivalItemFactory {
 public:
  /// One unit with a new id; none for a row that is missing or makes no item.
  Ref<SurvivalItemData> CreateItem(const std::string& itemId) const;

  template <class T>
  Ref<T> CreateItem(const std::string& itemId) const {
    return CreateItem(itemId).template As<T>();
  }
  template <class T>
  Ref<T> CreateTempItem(const std::string& itemId) const {
    return CreateItem<T>(itemId);
  }
};

}  // namespace tide
