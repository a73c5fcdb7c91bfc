#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

class AwakenConfig;
class LevelupConfig;
class LimitBreakConfig;

/// How characters of one rarity grow. The row is named after the rarity.
class CharacterRarityConfig : public StaticGameConfig {
  REFLECTED(CharacterRarityConfig, StaticGameConfig)

 public:
  Ref<LevelupConfig> levelupConfig() const;
  Ref<AwakenConfig> awakenConfig() const;
  Ref<LimitBreakConfig> limitBreakConfig() const;
  const List<int>& levelupExp() const;
  const List<int>& levelupCoin() const;
  const List<int>& awakenFragment() const;
  const List<int>& awakenCoin() const;
  const List<int>& limitBreakToken() const;
  const List<int>& limitBreakCoin() const;

  int initialLevel = 1;
  int initialMaxLevel = 30;
  std::string levelupCostId;
  std::string awakenCostId;
  std::string limitBreakCostId;
  /// What a surplus character point is worth.
  int conversionValue = 0;
  int expConversionValue = 0;
};

}  // namespace tide
