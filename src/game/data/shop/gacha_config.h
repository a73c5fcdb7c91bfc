#pragma once

#include "game/data/characters/character_rarity.h"
#include "game/data/tables/static_game_config.h"
#include "game/persistence/currency.h"

namespace tide {

/// One weighted outcome of a draw.
struct GachaOutcomeSettings {
  REFLECTED_STRUCT(GachaOutcomeSettings)
  float probability = 0;
  CurrencyType type = CurrencyType::None;
  CharacterRarity characterRarity = CharacterRarity::Normal;
  OutcomeCondition condition = OutcomeCondition::None;
  int quantityMin = 0;
  int quantityMax = 0;
  /// Takes a share of the weight of the outcomes that cannot be granted.
  bool isFallback = false;
  /// "powerup_id" for a power-up, "charid" for a `Specific` character.
  std::optional<JsonStringObject> parameters;
};

/// A draw and what it may give.
class GachaConfig : public StaticGameConfig {
  REFLECTED(GachaConfig, StaticGameConfig)

 public:
  List<Ref<GachaOutcomeSettings>> possibleRewards;
};

}  // namespace tide
