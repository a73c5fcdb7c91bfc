#include "game/data/characters/character_rarity_config.h"

#include "game/data/characters/awaken_config.h"
#include "game/data/characters/levelup_config.h"
#include "game/data/characters/limit_break_config.h"
#include "game/data/game_config_manager.h"

namespace tide {

REFLECT(CharacterRarityConfig) {
  FIELD(initialLevel);
  FIELD(initialMaxLevel);
  FIELD(levelupCostId).RefersTo("LevelupConfig");
  FIELD(awakenCostId).RefersTo("AwakenConfig");
  FIELD(limitBreakCostId).RefersTo("LimitBreakConfig");
  FIELD(conversionValue);
  FIELD(expConversionValue);
}

Ref<LevelupConfig> CharacterRarityConfig::levelupConfig() const {
  return GameConfigManager::Instance()->levelupConfig[levelupCostId];
}

Ref<AwakenConfig> CharacterRarityConfig::awakenConfig() const {
  return GameConfigManager::Instance()->awakenConfig[awakenCostId];
}

Ref<LimitBreakConfig> CharacterRarityConfig::limitBreakConfig() const {
  return GameConfigManager::Instance()->limitBreakConfig[limitBreakCostId];
}

const List<int>& CharacterRarityConfig::levelupExp() const { return levelupConfig()->charExp; }
const List<int>& CharacterRarityConfig::levelupCoin() const { return levelupConfig()->coin; }
const List<int>& CharacterRarityConfig::awakenFragment() const { return awakenConfig()->charFragment; }
const List<int>& CharacterRarityConfig::awakenCoin() const { return awakenConfig()->coin; }
const List<int>& CharacterRarityConfig::limitBreakToken() const { return limitBreakConfig()->limitBreakToken; }
const List<int>& CharacterRarityConfig::limitBreakCoin() const { return limitBreakConfig()->coin; }

}  // namespace tide
