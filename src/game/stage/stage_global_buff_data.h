#pragma once

#include "engine/engine.h"

namespace tide {

class CookingConfig;
class CraftingConfig;

/// What status effects and triggers have changed for the whole stage.
struct StageGlobalBuffData {
  REFLECTED_STRUCT(StageGlobalBuffData)

  /// Names a trigger action whose entity properties also go to every matching entity created later.
  struct TriggerEntityPropertyModifierData {
    REFLECTED_STRUCT(TriggerEntityPropertyModifierData)

    std::string triggerId;
    int actionIdx = 0;
  };

  /// Added to every ingredient quantity of a crafting recipe. Rebuilt by the restored effects after a load.
  int craftingRecipeIngredientsQuantityDiscount = 0;
  List<Ref<CraftingConfig>> specialCraftingRecipes;
  List<Ref<CookingConfig>> specialCookingRecipes;
  List<TriggerEntityPropertyModifierData> triggerEntityPropertyModifiers;
  /// Food consumption and a new weapon's durability are multiplied by 1 plus these.
  float upkeepConsumptionModifier = 0;
  float weaponDurabilityModifier = 0;
};

}  // namespace tide
