/*
 * Registers loot tables and their entries for reflection, tagging itemId as an item row.
 */
#include "game/data/entities/loot_table_config.h"

namespace tide {

REFLECT(LootEntry) {
  FIELD(probability);
  FIELD(itemId).RefersTo("SurvivalItemConfig");
  FIELD(quantity);
}

REFLECT(LootTableConfig) { FIELD(entries); }

}  // namespace tide
