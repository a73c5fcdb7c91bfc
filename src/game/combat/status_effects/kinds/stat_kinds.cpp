/*
 * Changes one stat of the entity or of the stage, or adds recipes to the stage's unlocked lists,
 * depending on the type of effect. FindChange maps a type to a function, often an instance of a
 * template that takes the stat as a member pointer, and SetStatHandlers registers it as
 * reversible. These functions return an Undo that removes the same amount they added. The two
 * recipe types are registered as one-way, because UnlockRecipes returns no Undo and the recipes
 * stay.
 */
#include "game/combat/status_effects/kinds/kinds.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/world/stats/entity_stat_modifier_collection.h"

namespace tide::StatusEffectKinds {

namespace {

using Stats = EntityStatModifierCollection;
using StageStats = StageStatModifierCollection;

// The parameter is auto because the stats differ in type; hpMultipliers, for one, is an
// HpMultiplierSet. The value is read once, and the Undo removes that same tag and value, even if
// the effect would give another value by then.
template <auto Stat>
Undo Buff(const Args& args) {
  return AddBuff(args.statModifiers, (*args.statModifiers).*Stat, args.config()->tag, args.GetValue());
}

template <StatModifierBool Stats::* Stat>
Undo Flag(const Args& args) {
  return AddBuff(args.statModifiers, (*args.statModifiers).*Stat, true);
}

/// The hero needs these after its death.
template <StatModifierFloat Stats::* Stat>
Undo ReviveBuff(const Args& args) {
  args.statusEffect->removeOnDeath = false;
  return Buff<Stat>(args);
}

// The buff goes to the stage's own collection, not to the bearer's. It is added by value alone,
// without a tag.
template <StatModifierFloat StageStats::* Stat>
Undo StageBuff(const Args& args) {
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  return AddBuff(stage, stage->statModifiers.*Stat, args.GetValue());
}

Undo BuffMaxHp(const Args& args) {
  // The first run finds the activated flag false, so current hit points are affected along with
  // the maximum; a later run finds it true and leaves them as they are.
  HpMultiplierSet& multipliers = args.statModifiers->hpMultipliers;
  // A restored entity's hit points were saved already raised.
  multipliers.affectCurrentHp = !std::exchange(args.customData().statusEffectActivated, true);
  // The switch sits in the entity's multiplier set and not in this effect, so the Undo puts it
  // back to true, whichever way this call left it.
  const Undo scaleCurrentHp{args.statModifiers, [&multipliers] { multipliers.affectCurrentHp = true; }};
  return UndoBoth(scaleCurrentHp, Buff<&Stats::hpMultipliers>(args));
}

Undo BuffHealingItems(const Args& args) {
  const float bonus = args.GetParameters<StatusEffectConfig::HealingItemBonusParams>()->value;
  return AddBuff(args.statModifiers, args.statModifiers->healingItemEffectMultiplier, bonus);
}

Undo AddInventorySlots(const Args& args) {
  // The value is turned into a whole number once, and that number is both added and removed.
  return AddBuff(args.statModifiers, args.statModifiers->inventorySlotCapacity, ToInt(args.GetValue()));
}

Undo ChangeIngredientQuantities(const Args& args) {
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  // Worked out once and kept, so that the Undo subtracts exactly what was added: a change of 2
  // takes a discount of 1 to 3 and back to 1.
  const int change = ToInt(args.GetValue());
  stage->StageGlobalBuff().craftingRecipeIngredientsQuantityDiscount += change;
  return {stage, [stage, change] { stage->StageGlobalBuff().craftingRecipeIngredientsQuantityDiscount -= change; }};
}

template <auto Table, auto Unlocked>
void UnlockRecipes(const Args& args) {
  const auto parameters = args.GetParameters<StatusEffectConfig::UnlockSpecialRecipeParams>();
  auto& unlocked = StageDataManager::Instance()->StageGlobalBuff().*Unlocked;
  // The list is saved, so an effect that comes back after a load finds its recipes there.
  const bool resumed = args.statusEffect->restoring || args.customData().statusEffectActivated;
  for (const std::string& id : parameters->recipeIds) {
    // Only a resumed effect looks for recipes already listed; a new one adds its own without
    // looking. Empty entries in the list are not matched.
    if (resumed && unlocked.Any([&](const auto& recipe) { return recipe && recipe->id == id; })) continue;
    // An id for which the config table gives nothing is passed over.
    if (const auto recipe = ((*GameConfigManager::Instance()).*Table)[id]) unlocked.Add(recipe);
  }
}

using Change = Undo (*)(const Args&);

// Returns null for a type that is not a reversible stat change, which is how SetStatHandlers knows
// to try the recipe types.
Change FindChange(StatusEffectType type) {
  using enum StatusEffectType;
  switch (type) {
    case UnaffectedByTemperature: return Flag<&Stats::unaffectedByTemperature>;
    case NoHunger: return Flag<&Stats::noHunger>;
    case NoDurabilityConsumption: return Flag<&Stats::noDurabilityConsumption>;
    case Invincible: return Flag<&Stats::invincible>;
    case UnaffectedByMovementSpeedModifier: return Flag<&Stats::unaffectedByWeaponMovementSpeedModifier>;
    case VisionPenalty: return Flag<&Stats::noVisionPenalty>;

    case HPBuff: return BuffMaxHp;
    case AttackBuff: return Buff<&Stats::damageMultipliers>;
    case DefenseBuff: return Buff<&Stats::defenseDamageAdditiveMultiplier>;
    case MovementSpeedBuff: return Buff<&Stats::movementSpeedMultiplier>;
    case CollectSpeedBuff: return Buff<&Stats::collectingSpeedMultiplier>;
    case SightRange: return Buff<&Stats::visionMultiplier>;
    case StarveHpMultiplier: return Buff<&Stats::starveHpReductionMultiplier>;
    case UpkeepModifier: return Buff<&Stats::upkeepModifier>;
    case HPRecoveryMultiplier: return Buff<&Stats::hpRecoveryMultiplier>;
    case ReusableItemProbability: return Buff<&Stats::reusableItemProbability>;
    case DeployableDurabilityMultiplier: return Buff<&Stats::deployableDurabilityMultipliers>;
    case DeployableSetupTime: return Buff<&Stats::deployableSetupTimeDiscount>;
    case EvEXP: return Buff<&Stats::expMultiplier>;
    case HealingItemBonus: return BuffHealingItems;
    case IncreaseInventorySlotCapacity: return AddInventorySlots;

    case AdReviveHPMultiplier: return ReviveBuff<&Stats::adReviveHpMultiplier>;
    case AutoReviveHPMultiplier: return ReviveBuff<&Stats::autoReviveHpMultiplier>;
    case AutoReviveTimeMultiplier: return ReviveBuff<&Stats::autoReviveTimeMultiplier>;

    case FacilityUpgradeTimeMultiplier: return StageBuff<&StageStats::upgradeTimeMulitplier>;
    case ConstructionTimeMultiplier: return StageBuff<&StageStats::constructionTimeMulitplier>;
    case LootBoxRewardMultiplier: return StageBuff<&StageStats::lootBoxRewardMultiplier>;
    case ResourceBoxRewardMultiplier: return StageBuff<&StageStats::resourceBoxRewardMultiplier>;
    case StageRewardMultiplier: return StageBuff<&StageStats::stageRewardMultiplier>;
    case CraftSpeedBuff: return StageBuff<&StageStats::craftingSpeedMultiplier>;
    case CookSpeedBuff: return StageBuff<&StageStats::cookingSpeedMultiplier>;
    case BonusCookingFood: return StageBuff<&StageStats::cookingFoodQuantityMultiplier>;
    case CraftingRecipeIngredientsQuantity: return ChangeIngredientQuantities;
    default: return nullptr;
  }
}

}  // namespace

void SetStatHandlers(StatusEffectActions& actions) {
  if (const Change change = FindChange(actions.type)) {
    actions.SetReversible(change);
  } else if (actions.type == StatusEffectType::UnlockCraftingRecipe) {
    actions.SetOneWay(UnlockRecipes<&GameConfigManager::craftingConfig, &StageGlobalBuffData::specialCraftingRecipes>);
  } else if (actions.type == StatusEffectType::UnlockCookingRecipe) {
    actions.SetOneWay(UnlockRecipes<&GameConfigManager::cookingConfig, &StageGlobalBuffData::specialCookingRecipes>);
  }
}

}  // namespace tide::StatusEffectKinds
