#pragma once

#include "game/data/combat/weapon_config.h"

namespace tide {

class AttackerComponent;
class BuildingConfig;
class CharacterSaveData;
class Entity;
class EntityStatModifierCollection;
class GeneralConfig;
class ProductionConfig;
class SurvivalItemConfig;
class Unit;

/// The balance arithmetic. Each formula reads the general settings and the stage's modifiers as they stand.
namespace GameFormula {

const GeneralConfig& generalConfig();

// Times and recipes. A time modifier is a factor on a duration; where work cannot advance it is the largest float.

/// A positive modifier lengthens the time by that share; a negative one speeds the work up by it.
float CalculateTimeNeedWithModifier(float originalTime, float modifier);
float GetConstructionTime(const BuildingConfig& buildingConfig);
float GetFaciltiyUpgradeTime(float recipeTime);
Map<std::string, float> GetRecipeIngredients(const ProductionConfig& recipe);
Map<std::string, float> GetCraftingIngredients(const Map<std::string, float>& recipeIngredients);
float GetCollectingTimeModifier(EntityStatModifierCollection& buffData);
float GetTeamCraftingTimeModifier(const List<Handle<Unit>>& team);
float GetTeamCookingTimeModifier(const List<Handle<Unit>>& team);
float GetCharCookingFoodQuantity(float recipeFoodValue);
float GetCharRepairTimeModifier(const CharacterSaveData& characterData);
float GetCharDeployableSetupTime(const SurvivalItemConfig& itemConfig, EntityStatModifierCollection& buffData);

// Character stats.

int GetCharStatAtLevel(int baseStat, int level);
float GetCharUpkeepAtLevel(float baseStat, int level);
float GetCharCombatDamageModifier(const CharacterSaveData& characterData);
float GetCharCombatHpModifier(const CharacterSaveData& characterData);
float GetCharCombatHpModifier(int combat, int level);
float GetActiveSkillCooldown(float baseCD, int level);

// Experience.

inline constexpr int ExpToEVRatio = 100;
float GetEVExpGainPerCrafting(EntityStatModifierCollection& buffData);
float GetEVExpGainPerCollecting(EntityStatModifierCollection& buffData);
float GetEVExpGainPerAttack(EntityStatModifierCollection& buffData);
constexpr int GetEVAvailable(int level) { return level * 5; }

// Survival.

float GetStarveHpReduction(EntityStatModifierCollection& buffData, float maxValue);
float GetHealingItemValue(float maxValue, float itemValue, EntityStatModifierCollection& buffData);
float GetAdReviveHP(float maxHP, Entity& entity);
float GetAutoReviveTime(Entity& entity);
float GetAutoReviveHP(float maxHP, Entity& entity);

// Movement and vision.

float GetUnitMovementMaxSpeed(Entity& entity);
float GetFogOfWarUnitRadius(Entity& entity);

// Weapons.

float GetWeaponAttackCooldown(AttackerComponent& weapon);
/// -1, the mark of an unbreakable weapon, stays -1.
int GetWeaponInitialDurability(const WeaponConfig& weaponConfig);
float GetWeaponRange(AttackerComponent& weapon);
float GetWeaponExplodeRadius(AttackerComponent& weapon, const WeaponConfig::ExplosionParams& parameters);
constexpr float GetDurabilityDecreaseByCollecting() { return 1; }
constexpr float GetDurabilityDecreaseByDealingDamagae() { return 1; }
constexpr float GetDurabilityDecreaseByAbsorbDamagae() { return 1; }
/// A negative `initialDamage` stands for the weapon's own. Without a source, as for a projectile whose shooter has
/// gone, only the weapon's own multipliers count.
float GetWeaponDamage(const Entity* source, Handle<Entity> target, AttackerComponent& weapon, float initialDamage = -1);
inline float GetWeaponDamage(Entity& source, Handle<Entity> target, AttackerComponent& weapon,
                             float initialDamage = -1) {
  return GetWeaponDamage(&source, target, weapon, initialDamage);
}

}  // namespace GameFormula

}  // namespace tide
