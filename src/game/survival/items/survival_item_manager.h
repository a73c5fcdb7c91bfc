#pragma once

#include "game/core/singleton.h"

namespace tide {

class SurvivalItemData;

/// The table of the stage's live items.
class SurvivalItemManager : public Singleton<SurvivalItemManager> {
  REFLECTED(SurvivalItemManager, Singleton<SurvivalItemManager>)

 public:
  /// A new item in the table; none for an unknown row.
  Ref<SurvivalItemData> CreateItem(const std::string& itemId);
  Ref<SurvivalItemData> GetItem(const std::string& key) const { return itemDict_.Get(key); }

 private:
  Map<std::string, Ref<SurvivalItemData>> itemDict_;
};

}  // namespace tide
