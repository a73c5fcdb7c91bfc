/*
 * Registers the columns of an item and the parameter structs for its different kinds, checks the
 * row that metadataId names, and reads single parameters for callers.
 */
#include "game/data/survival/survival_item_config.h"

#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"

namespace tide {

REFLECT(SurvivalItemConfig::FoodItemParams) { FIELD(foodValue); }

REFLECT(SurvivalItemConfig::DeployableParams) { FIELD(deployTime); }

REFLECT(SurvivalItemConfig::ConsumableParams) {
  FIELD(functionalType);
  FIELD(value);
}

// Its functionalType and value are registered by ConsumableParams, from which it derives.
REFLECT(SurvivalItemConfig::ConsumableApplyingStatusEffectParams) {
  FIELD(statusEffect).RefersTo("StatusEffectConfig");
}

REFLECT(SurvivalItemConfig::ConsumableRemovingStatusEffectParams) { FIELD(statusEffectType); }

REFLECT(SurvivalItemConfig::ConsumableAddItemToBaseParams) { FIELD(items).RefersTo("SurvivalItemConfig"); }

REFLECT(SurvivalItemConfig::CurrencyValueParams) {
  FIELD(currencyType);
  FIELD(value);
}

REFLECT(SurvivalItemConfig) {
  FIELD(itemIcon).RefersTo("icon");
  FIELD(itemType);
  FIELD(displayInfo);
  // Carries no RefersTo because the table it points into depends on itemType; CheckContent picks
  // the table.
  FIELD(metadataId);
  FIELD(rarity);
  FIELD(isBasicResource);
  FIELD(cooldown);
}

void SurvivalItemConfig::CheckContent(ContentCheck& check) const {
  // An empty metadataId passes for every item type.
  if (metadataId.empty()) return;
  // Equipable is the mask 28, made of Weapon 4, Armor 8 and Tool 16, so a piece of armor must name
  // a weapon row too.
  if (IsATypeOf(itemType, SurvivalItemType::Equipable)) check.Require("WeaponConfig", metadataId);
  if (IsATypeOf(itemType, SurvivalItemType::Deployable)) check.Require("EntityConfig", metadataId);
}

Ref<WeaponConfig> SurvivalItemConfig::weapon() const { return GameConfigManager::Instance()->weaponConfig[metadataId]; }

float SurvivalItemConfig::foodValue() const { return ParameterOrZero(&FoodItemParams::foodValue); }
float SurvivalItemConfig::deployTime() const { return ParameterOrZero(&DeployableParams::deployTime); }

SurvivalConsumableFunctionalType SurvivalItemConfig::functionalType() const {
  // Asks for the base struct, since the field is declared there and not in the consumable
  // variants.
  return ParameterOrZero(&ConsumableParams::functionalType);
}

}  // namespace tide
