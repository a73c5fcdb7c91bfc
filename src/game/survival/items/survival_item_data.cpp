/*
 * Gives item stacks their saved fields, their config lookups and their durability events. The item
 * row is cached on the stack, while the weapon row is looked up anew at each call. Food and
 * weapons both announce durability with the old and the new value, but at different moments.
 */
#include "game/survival/items/survival_item_data.h"

#include "game/core/property_changing_notifier.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"

namespace tide {

REFLECT(SurvivalItemData) {
  FIELD(id);
  FIELD(quantity);
  FIELD(itemConfigId);
}

const Ref<SurvivalItemConfig>& SurvivalItemData::itemConfig() const {
  // A failed lookup is not remembered, so the next call tries again.
  if (!itemConfig_) itemConfig_ = GameConfigManager::Instance()->itemConfig.GetDict().Get(itemConfigId);
  return itemConfig_;
}

// Saved items carry their durability under two names.
REFLECT(SurvivalFoodData) {
  FIELD(foodValue);
  FIELD_AS("_durability", durability_);
  FIELD(durability_);
}

void SurvivalFoodData::SetDurability(float value) {
  // Listeners that read durability() here still get the old value.
  PropertyChangingNotifier::Instance()->NotifyPropertyChanging<float>(this, "durability", durability_, value);
  durability_ = value;
}

REFLECT(SurvivalMaterialData) {}

REFLECT(SurvivalWeaponData) {
  FIELD_AS("_durability", durability_);
  FIELD(weaponConfigId);
  FIELD(durability_);
  FIELD(initDurability);
}

Ref<WeaponConfig> SurvivalWeaponData::weaponConfig() const {
  return GameConfigManager::Instance()->weaponConfig[weaponConfigId];
}

void SurvivalWeaponData::SetDurability(float value) {
  // The old value is kept for the event, as durability() already returns the new one by then.
  const float before = std::exchange(durability_, value);
  PropertyChangingNotifier::Instance()->NotifyPropertyChanging<float>(this, "durability", before, value);
}

REFLECT(SurvivalDeployableData) {}

REFLECT(SurvivalConsumableData) { FIELD(usedCount); }

}  // namespace tide
