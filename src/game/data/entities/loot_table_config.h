#pragma once

#include "game/data/tables/static_game_config.h"

namespace tide {

struct LootEntry {
  REFLECTED_STRUCT(LootEntry)
  float probability = 1;
  std::string itemId;
  int quantity = 0;
};

/// What an entity drops. Each entry is rolled on its own.
class LootTableConfig : public StaticGameConfig {
  REFLECTED(LootTableConfig, StaticGameConfig)

 public:
  List<LootEntry> entries;
};

}  // namespace tide
