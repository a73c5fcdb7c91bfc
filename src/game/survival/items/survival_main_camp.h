#pragma once

#include "game/survival/items/survival_item_storage.h"

namespace tide {

/// The storage of the player's camp.
class SurvivalMainCamp : public SurvivalItemStorage {
  REFLECTED(SurvivalMainCamp, SurvivalItemStorage)

 public:
  /// The one that woke last.
  static Handle<SurvivalMainCamp> Instance();

 protected:
  void OnWake() override;
};

}  // namespace tide
