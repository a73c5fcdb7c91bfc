/*
 * Lists the stage-wide buff fields for reflection, the nested trigger record included; the two
 * config headers supply the full types that the recipe lists refer to.
 */
#include "game/stage/stage_global_buff_data.h"

#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"

namespace tide {

REFLECT(StageGlobalBuffData::TriggerEntityPropertyModifierData) {
  FIELD(triggerId);
  FIELD(actionIdx);
}

REFLECT(StageGlobalBuffData) {
  FIELD(craftingRecipeIngredientsQuantityDiscount);
  FIELD(specialCraftingRecipes);
  FIELD(specialCookingRecipes);
  FIELD(triggerEntityPropertyModifiers);
  FIELD(upkeepConsumptionModifier);
  FIELD(weaponDurabilityModifier);
}

}  // namespace tide
