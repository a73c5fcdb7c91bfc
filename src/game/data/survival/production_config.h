#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

/// From the start, by the level of the facility, or by a status effect.
ENUM(RecipeUnlockType, Default, Level, Special);

/// The base of every recipe.
class ProductionConfig : public StaticGameConfig {
  REFLECTED(ProductionConfig, StaticGameConfig)

 public:
  void Validate() const override;

  Map<std::string, float> ingredients;
  float time_cost = 0;
  RecipeUnlockType unlockType = RecipeUnlockType::Default;
  /// The facility level that a `Level` recipe needs.
  int level = 0;
  int sortingOrder = 0;
};

}  // namespace tide
