#pragma once

#include "engine/base/enum.h"

namespace tide {

/// What a status effect does.
ENUM(StatusEffectType, None, Sequence, Composite, Wait, ApplyStatusEffectTo, ActionSpeedBuff, DrawAggro, Poison, Stun,
     Freeze, Pushback, SummonMinions, Summon, UnaffectedByTemperature, NoHunger, SkipDurabiltyConsumption, SkipCD,
     WeaponCooldownBuff, WeaponBonusDamage, WeaponDamageMultiplier, WeaponDurability, WeaponDamageDealtAddStatusEffect,
     WeaponEffectRadiusModifier, WeaponDefenseMultiplier, WeaponRangeModifier, DeployableDurabilityMultiplier,
     FacilityUpgradeTimeMultiplier, ConstructionTimeMultiplier, LootBoxRewardMultiplier, ResourceBoxRewardMultiplier,
     StageRewardMultiplier, AddEntityModifier, AdReviveHPMultiplier, AutoReviveHPMultiplier, AutoReviveTimeMultiplier,
     RecoverHP, RecoverHPWithoutBeingHit, DealDamage, DealDamageSuicide, Revive, HPBuff, AttackBuff, DefenseBuff,
     MovementSpeedBuff, CraftSpeedBuff, InstantFinishCrafting, NoDurabilityConsumption, Invincible, HealingItemHealAlly,
     BonusCookingFood, HealingItemBonus, CollectSpeedBuff, CookSpeedBuff, IncreaseInventorySlotCapacity,
     DeployableSetupTime, UnaffectedByMovementSpeedModifier, CraftSpeedBuffNight, SightRange, MainCampCarMovementSpeed,
     UnitStateSwitchWeapon, DayModeBuff, Invisible, BaseAddon, VisionPenalty, StarveHpMultiplier, UpkeepModifier,
     HPRecoveryMultiplier, ReusableItemProbability, UnlockCraftingRecipe, FacilityHP, EvEXP, ExtraDamageToCertainArmor,
     CraftingRecipeIngredientsQuantity, MovementSpeedHunger, UnlockCookingRecipe, CampfireTempatureDecreaseRate,
     DeployableHP, DefenseBuffLimitedHit);

}  // namespace tide
