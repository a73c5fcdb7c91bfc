#pragma once

#include "game/units/tasks/base_tasks.h"

namespace tide {

class SurvivalActorInventory;
class SurvivalMainCamp;

/// A question about what the unit carries.
class InventoryConditional : public BaseConditional {
  REFLECTED(InventoryConditional, BaseConditional)

 public:
  SharedObject target;

 protected:
  SurvivalActorInventory& inventory() const;
};

/// A question about what the main camp holds.
class MainCampConditionl : public BaseConditional {
  REFLECTED(MainCampConditionl, BaseConditional)

 public:
  void OnStart() override;

  SharedObject target;

 protected:
  Handle<SurvivalMainCamp> mainCamp;
};

}  // namespace tide
