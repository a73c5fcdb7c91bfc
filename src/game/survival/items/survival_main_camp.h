#pragma once

#include "game/survival/items/survival_item_storage.h"

namespace tide {

/// The storage of the player's camp, shared by the whole squad and saved with the stage's record.
class SurvivalMainCamp : public SurvivalItemStorage {
  REFLECTED(SurvivalMainCamp, SurvivalItemStorage)

 public:
  /// The one that woke last.
  static Handle<SurvivalMainCamp> Instance();

  int GetSlotMaxQuantity(const SurvivalItemConfig& row) const override;
  void PlayOpenCloseAnimation();

 protected:
  void OnWake() override;

 private:
  Routine OpenCloseRoutine();

  RoutineHandle animation_;
};

}  // namespace tide
