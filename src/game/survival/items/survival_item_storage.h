#pragma once

#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class SurvivalItemData;

/// An ordered list of item stacks that an entity holds.
class SurvivalItemStorage : public RTSEntityBehavior {
  REFLECTED(SurvivalItemStorage, RTSEntityBehavior)

 public:
  /// Answers how many units were added.
  int AddItem(const std::string& key, float quantity);
  void AddItemCollection(const Map<std::string, float>& items) {
    for (const auto& [itemId, quantity] : items) AddItem(itemId, quantity);
  }
  void SetItemData(const List<Ref<SurvivalItemData>>& items) { data = items; }

  List<Ref<SurvivalItemData>> data;
};

}  // namespace tide
