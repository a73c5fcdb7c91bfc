#pragma once

#include "game/combat/status_effects/status_effect_type.h"
#include "game/data/survival/survival_item_type.h"
#include "game/data/tables/static_game_config.h"
#include "game/persistence/currency.h"

namespace tide {

class WeaponConfig;

/// A kind of item.
class SurvivalItemConfig : public StaticGameConfig {
  REFLECTED(SurvivalItemConfig, StaticGameConfig)

 public:
  struct FoodItemParams : RowParams {
    REFLECTED_STRUCT(FoodItemParams, RowParams)
    float foodValue = 0;
  };
  struct DeployableParams : RowParams {
    REFLECTED_STRUCT(DeployableParams, RowParams)
    float deployTime = 0;
  };
  struct ConsumableParams : RowParams {
    REFLECTED_STRUCT(ConsumableParams, RowParams)
    SurvivalConsumableFunctionalType functionalType = SurvivalConsumableFunctionalType::None;
    float value = 0;
  };
  struct ConsumableApplyingStatusEffectParams : ConsumableParams {
    REFLECTED_STRUCT(ConsumableApplyingStatusEffectParams, ConsumableParams)
    std::string statusEffect;
  };
  struct ConsumableRemovingStatusEffectParams : ConsumableParams {
    REFLECTED_STRUCT(ConsumableRemovingStatusEffectParams, ConsumableParams)
    StatusEffectType statusEffectType = StatusEffectType::None;
  };
  struct ConsumableAddItemToBaseParams : ConsumableParams {
    REFLECTED_STRUCT(ConsumableAddItemToBaseParams, ConsumableParams)
    Map<std::string, float> items;
  };
  struct CurrencyValueParams : RowParams {
    REFLECTED_STRUCT(CurrencyValueParams, RowParams)
    CurrencyType currencyType = CurrencyType::None;
    float value = 0;
  };

  void CheckContent(ContentCheck& check) const override;

  float foodValue() const;
  float deployTime() const;
  SurvivalConsumableFunctionalType functionalType() const;
  /// The row of the weapon it is: none without a `metadataId`, and with an error line for one that names no weapon.
  Ref<WeaponConfig> weapon() const;

  std::string itemIcon;
  SurvivalItemType itemType = SurvivalItemType::None;
  /// "Entity" or "Facility" show the values of the `metadataId` row in place of a description.
  std::string displayInfo;
  /// The row of the weapon that it is, or of the entity that it places.
  std::string metadataId;
  int rarity = 0;
  bool isBasicResource = false;
  float cooldown = 0;
};

}  // namespace tide
