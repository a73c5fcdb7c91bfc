/*
 * Turns config rows, saved character data and current buffs into the numbers the game plays with:
 * durations, stats, hit points, vision and weapon damage. The functions keep no state of their
 * own. They read the GameConfigManager and StageDataManager singletons during the call, so those
 * must exist first, and a stored result goes stale once a buff or setting changes. The helpers in
 * the unnamed namespace hold the arithmetic that several formulas share, namely turning a speed
 * into a time factor and growing a stat by level.
 */
#include "game/data/game_formula.h"

#include <limits>

#include "game/combat/attacker_component.h"
#include "game/combat/weapon_stat_modifier_collection.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/survival/building_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/facilities/survival_campfire.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide {
namespace GameFormula {
namespace {

// Replaces the whole vision calculation for an unlit fire, so neither buffs nor the night change
// it.
constexpr float kUnlitCampfireRadius = 3;
constexpr int kUnbreakable = -1;

// A speed of 2 gives a factor of 0.5. Zero and negative speeds give the largest float, which
// avoids a division by zero and a negative duration.
float TimeFactorOf(float speed) { return speed <= 0 ? std::numeric_limits<float>::max() : 1 / speed; }

// Adds up one stat over the team; the member pointer picks which. Stats of 30 and 20 with a factor
// of 0.01 and a stage speed of 1 give a speed of 1.5, so a time factor of about 0.67. An empty
// team works at the bare stage speed. The handles are dereferenced unchecked, so they must be
// live.
float TeamTimeFactor(const List<Handle<Unit>>& team, int (CharacterSaveData::*stat)() const, float statFactor,
                     float stageSpeed) {
  int sum = 0;
  for (const Handle<Unit>& unit : team) {
    // A hero's entity row has the id of its character.
    const Ref<CharacterSaveData> character = PlayerSaveManager::Instance()->characterData().Get(unit->entityConfigId());
    // A unit without saved character data adds nothing but does not stop the sum.
    if (character) sum += ((*character).*stat)();
  }
  return TimeFactorOf((statFactor * sum + 1) * stageSpeed);
}

// Growth is linear, not compound, and level 1 returns the base. A base of 50 at a rate of 0.01 is
// 55 at level 11.
float Grown(float baseStat, float growthRate, int level) { return (growthRate * (level - 1) + 1) * baseStat; }

}  // namespace

const GeneralConfig& generalConfig() { return *GameConfigManager::Instance()->generalConfig(); }

// For a time of 10, a modifier of 0.5 gives 15, while -1 gives 10 / 2 = 5. Dividing on the
// negative side means that no modifier, however low, brings the time down to zero or below.
float CalculateTimeNeedWithModifier(float originalTime, float modifier) {
  return originalTime * (modifier >= 0 ? 1 + modifier : 1 / std::abs(modifier - 1));
}

float GetConstructionTime(const BuildingConfig& buildingConfig) {
  if (StageDataManager::Instance()->DebugInstantConstruction) return 0;
  return CalculateTimeNeedWithModifier(buildingConfig.time_cost,
                                       StageDataManager::Instance()->statModifiers.constructionTimeMulitplier);
}

float GetFaciltiyUpgradeTime(float recipeTime) {
  return CalculateTimeNeedWithModifier(recipeTime, StageDataManager::Instance()->statModifiers.upgradeTimeMulitplier);
}

// The stage's ingredient discount applies to crafting recipes only; other kinds of production get
// their amounts back unchanged.
Map<std::string, float> GetRecipeIngredients(const ProductionConfig& recipe) {
  return recipe.GetType().IsA(CraftingConfig::StaticType()) ? GetCraftingIngredients(recipe.ingredients)
                                                            : recipe.ingredients;
}

Map<std::string, float> GetCraftingIngredients(const Map<std::string, float>& recipeIngredients) {
  // The discount is added, so it lowers the amounts when it is negative: 3 with -1 becomes 2. With
  // -5 the amount stops at 0, and the item keeps its entry in the map.
  const int discount = StageDataManager::Instance()->StageGlobalBuff().craftingRecipeIngredientsQuantityDiscount;
  Map<std::string, float> discounted;
  for (const auto& [itemId, amount] : recipeIngredients) discounted[itemId] = std::max(amount + discount, 0.0f);
  return discounted;
}

float GetCollectingTimeModifier(EntityStatModifierCollection& buffData) {
  return TimeFactorOf(buffData.collectingSpeedMultiplier);
}

float GetTeamCraftingTimeModifier(const List<Handle<Unit>>& team) {
  return TeamTimeFactor(team, &CharacterSaveData::craftingStat, generalConfig().charCraftStatFactor,
                        StageDataManager::Instance()->statModifiers.craftingSpeedMultiplier);
}

float GetTeamCookingTimeModifier(const List<Handle<Unit>>& team) {
  return TeamTimeFactor(team, &CharacterSaveData::cookingStat, generalConfig().charCookStatFactor,
                        StageDataManager::Instance()->statModifiers.cookingSpeedMultiplier);
}

float GetCharCookingFoodQuantity(float recipeFoodValue) {
  return StageDataManager::Instance()->statModifiers.cookingFoodQuantityMultiplier * recipeFoodValue;
}

// Divides by a fixed 100 and does not use charCraftStatFactor, so tuning that setting leaves
// repairs alone. A crafting stat of 50 gives 1 / 1.5, about 0.67.
float GetCharRepairTimeModifier(const CharacterSaveData& characterData) {
  return 1 / (characterData.craftingStat() / 100.0f + 1);
}

// The discount is added, as with ingredients: 5 with -2 gives 3. The result never falls below 1.
float GetCharDeployableSetupTime(const SurvivalItemConfig& itemConfig, EntityStatModifierCollection& buffData) {
  return std::max(1.0f, itemConfig.deployTime() + buffData.deployableSetupTimeDiscount);
}

// Rounds down, so a small stat can stay the same over several levels: 10 at level 5 and a rate of
// 0.01 is 10.4, which gives 10.
int GetCharStatAtLevel(int baseStat, int level) {
  return FloorToInt(Grown(baseStat, generalConfig().charStatGrowthRate, level));
}

float GetCharUpkeepAtLevel(float baseStat, int level) {
  return Grown(baseStat, generalConfig().charUpkeepGrowthRate, level);
}

float GetCharCombatDamageModifier(const CharacterSaveData& characterData) {
  return generalConfig().charCombatStatDamageFactor * characterData.combatStat();
}

float GetCharCombatHpModifier(const CharacterSaveData& characterData) {
  return generalConfig().charCombatStatHpFactor * characterData.combatStat();
}

// Works from a base stat and a level, without saved data. The stat is rounded down before the
// factor is applied.
float GetCharCombatHpModifier(int combat, int level) {
  return generalConfig().charCombatStatHpFactor * GetCharStatAtLevel(combat, level);
}

// Searches from the highest threshold down, so the first match is the best one reached. With
// thresholds 10 and 20 and multipliers 0.9 and 0.8, a cooldown of 10 becomes 9 at level 15 and
// stays 10 at level 5. This relies on ascending thresholds and lists of equal length, which
// GeneralConfig::CheckContent tests.
float GetActiveSkillCooldown(float baseCD, int level) {
  const List<int>& thresholds = generalConfig().charActiveSkillCDMultiplierThresholds;
  for (int i = thresholds.count() - 1; i >= 0; --i) {
    if (level >= thresholds[i]) return generalConfig().charActiveSkillCDMultipliers[i] * baseCD;
  }
  return baseCD;
}

float GetEVExpGainPerCrafting(EntityStatModifierCollection& buffData) { return buffData.expMultiplier * 10; }
float GetEVExpGainPerCollecting(EntityStatModifierCollection& buffData) { return buffData.expMultiplier * 2; }
float GetEVExpGainPerAttack(EntityStatModifierCollection& buffData) { return buffData.expMultiplier * 0.2f; }

// The setting is a share, not a number out of 100: at its default of 1, with a multiplier of 1,
// one step takes the full maxValue.
float GetStarveHpReduction(EntityStatModifierCollection& buffData, float maxValue) {
  return buffData.starveHpReductionMultiplier * generalConfig().upkeepHpReductionPercentage * maxValue;
}

// itemValue is a share of the maximum: 0.25 of 200 heals 50 before the multiplier.
float GetHealingItemValue(float maxValue, float itemValue, EntityStatModifierCollection& buffData) {
  return maxValue * itemValue * buffData.healingItemEffectMultiplier;
}

// The floor of 1 keeps a low maximum or multiplier from reviving the entity with no hit points.
float GetAdReviveHP(float maxHP, Entity& entity) {
  return std::max(1.0f, maxHP * 0.5f * entity.statModifiers->adReviveHpMultiplier);
}

float GetAutoReviveTime(Entity& entity) {
  return generalConfig().autoReviveInterval * entity.statModifiers->autoReviveTimeMultiplier;
}

float GetAutoReviveHP(float maxHP, Entity& entity) {
  return std::max(1.0f, entity.statModifiers->autoReviveHpMultiplier * maxHP);
}

float GetUnitMovementMaxSpeed(Entity& entity) {
  EntityStatModifierCollection& buffs = *entity.statModifiers;
  const float speed = entity.entityConfig()->maxSpeed * buffs.movementSpeedMultiplier;
  return buffs.unaffectedByWeaponMovementSpeedModifier ? speed : speed * buffs.weaponMovementSpeedMultiplier;
}

float GetFogOfWarUnitRadius(Entity& entity) {
  const Handle<SurvivalCampfire> campfire =
      entity.IsCampfire() ? entity.GetComponentInChildren<SurvivalCampfire>(true) : nullptr;
  if (campfire && !campfire->activated()) return kUnlitCampfireRadius;

  const EntityConfig& config = *entity.entityConfig();
  const float radius = config.vision * entity.statModifiers->visionMultiplier;
  // Entities that ignore the night leave here, before the clock is consulted.
  if (!config.visionAffectedByNight || entity.statModifiers->noVisionPenalty) return radius;
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  // With no clock, or a clock that has no current mode, the radius stays as it is by day.
  return clock && clock->CurrentMode() ? radius * clock->CurrentMode()->fogOfWarRadiusMultiplier : radius;
}

float GetWeaponAttackCooldown(AttackerComponent& weapon) {
  return weapon.weaponConfig->cooldownInterval / weapon.statModifiers->attackCooldownMultiplier;
}

int GetWeaponInitialDurability(const WeaponConfig& weaponConfig) {
  // The mark has to skip the scaling: a modifier of 1 would double -1 to -2, which no longer reads
  // as unbreakable.
  if (weaponConfig.durability == kUnbreakable) return kUnbreakable;
  // The modifier is a share on top, rounded up: 25 with 0.1 is 27.5, which gives 28.
  return CeilToInt(weaponConfig.durability *
                   (StageDataManager::Instance()->StageGlobalBuff().weaponDurabilityModifier + 1));
}

float GetWeaponRange(AttackerComponent& weapon) {
  return weapon.weaponConfig->range + weapon.statModifiers->rangeModifier;
}

float GetWeaponExplodeRadius(AttackerComponent& weapon, const WeaponConfig::ExplosionParams& parameters) {
  return parameters.radius + weapon.statModifiers->effectRadiusModifier;
}

float GetWeaponDamage(const Entity* source, Handle<Entity> target, AttackerComponent& weapon, float initialDamage) {
  // An initial damage of 0 counts as given and is kept; only negative values select the weapon's
  // own.
  const float damage = initialDamage >= 0 ? initialDamage : weapon.weaponConfig->damage;
  // Here the damage is a share of the target's maximum, so 0.1 against 500 gives 50. Returning
  // early leaves the multipliers below out of it, and without a target the result is 0.
  if (weapon.weaponConfig->damageType == WeaponDamageType::Percentage) return target ? damage * target->maxHp() : 0;

  // The armor bonus belongs to the attacker's buffs but is looked up by the target's armor, so it
  // needs both. Sets that do not apply are passed on as null.
  const EntityStatModifierCollection* buffs = source ? source->statModifiers.get() : nullptr;
  const MultiplierSet* againstArmor =
      buffs && target ? buffs->specificArmorDamageMultiplierLookup.Find(target->entityConfig()->armorId) : nullptr;
  return damage * MultiplierSet::CalculateMultiplier({buffs ? &buffs->damageMultipliers : nullptr,
                                                      &weapon.statModifiers->damageMultipliers, againstArmor});
}

}  // namespace GameFormula

}  // namespace tide
