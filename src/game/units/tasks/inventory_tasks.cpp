// The conditions about what is in store, and what a facility needs.

#include "game/units/tasks/inventory_tasks.h"

#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/facilities/survival_cooking_facility.h"
#include "game/survival/facilities/survival_crafting_facility.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

// An empty variable and an object without the asked component both end as a null handle, so
// callers have a single case to test.
template <class Facility>
Handle<Facility> FacilityOf(const SharedObject& variable) {
  return variable.value() ? variable.value()->GetComponent<Facility>() : nullptr;
}

// The order of the tests guards the dereference. A facility with no current recipe answers false:
// nothing to make does not count as having enough for it. Taking the base storage type lets the
// actor's inventory and the main camp share the rule.
bool HoldsIngredients(const SurvivalItemStorage& storage, Handle<SurvivalProductionFacility> facility) {
  return facility && facility->currentRecipe() && storage.IsIngredientsEnough(*facility->currentRecipe());
}

}  // namespace

REFLECT(InventoryConditional) { FIELD(target); }

// Dereferences the survival actor and its inventory untested, so these conditions belong only in
// the trees of units that have both.
SurvivalActorInventory& InventoryConditional::inventory() const { return *unit->survivalActor->inventory; }

REFLECT(MainCampConditionl) { FIELD(target); }

// Fetched once per start. The handle can be null, so conditions built on this test it before use.
void MainCampConditionl::OnStart() { mainCamp = SurvivalMainCamp::Instance(); }

class IsInventoryFoodEnough : public InventoryConditional {
  // A single entry of type Food is enough. Neither its amount nor `target` plays a part.
  REFLECTED(IsInventoryFoodEnough, InventoryConditional)
  bool Holds() override { return !inventory().GetItemWithType(SurvivalItemType::Food).empty(); }
};
REFLECT(IsInventoryFoodEnough) {}

class IsInventoryIngredientEnough : public InventoryConditional {
  // The facility is looked up at each check, so a change of the variable is noticed at once. A
  // production facility that is no crafting facility answers false.
  REFLECTED(IsInventoryIngredientEnough, InventoryConditional)
  bool Holds() override { return HoldsIngredients(inventory(), FacilityOf<SurvivalCraftingFacility>(target)); }
};
REFLECT(IsInventoryIngredientEnough) {}

class IsMainCampIngredientEnough : public MainCampConditionl {
  REFLECTED(IsMainCampIngredientEnough, MainCampConditionl)
  bool Holds() override {
    // Without a camp the answer is false. This takes any production facility, where the inventory
    // condition takes only crafting ones.
    return mainCamp && HoldsIngredients(*mainCamp, FacilityOf<SurvivalProductionFacility>(target));
  }
};
REFLECT(IsMainCampIngredientEnough) {}

/// A question about the facility that a variable holds.
class ProductionFacilityConditional : public BaseConditional {
  REFLECTED(ProductionFacilityConditional, BaseConditional)

 public:
  // Looked up at the start and then kept: a variable that changes while the task runs counts only
  // from the next start.
  void OnStart() override { facility = FacilityOf<SurvivalProductionFacility>(target); }

  SharedObject target;

 protected:
  Handle<SurvivalProductionFacility> facility;
};
REFLECT(ProductionFacilityConditional) { FIELD(target); }

class IsCraftingFacilityIngredientReady : public ProductionFacilityConditional {
  // Relies on the facility's own account of its ingredients, and compares no storage with the
  // recipe.
  REFLECTED(IsCraftingFacilityIngredientReady, ProductionFacilityConditional)
  bool Holds() override { return facility && facility->ingredientReady(); }
};
REFLECT(IsCraftingFacilityIngredientReady) {}

class IsJuiceFacilityIngredientReady : public ProductionFacilityConditional {
  // A production facility of another kind answers false here even when its ingredients are ready.
  REFLECTED(IsJuiceFacilityIngredientReady, ProductionFacilityConditional)
  bool Holds() override { return facility.Is<SurvivalCookingFacility>() && facility->ingredientReady(); }
};
REFLECT(IsJuiceFacilityIngredientReady) {}

class IsCraftingQueueNotEmpty : public ProductionFacilityConditional {
  // A missing facility answers the same as an empty queue.
  REFLECTED(IsCraftingQueueNotEmpty, ProductionFacilityConditional)
  bool Holds() override { return facility && !facility->productionQueue().empty(); }
};
REFLECT(IsCraftingQueueNotEmpty) {}

}  // namespace tide
