/*
 * Gives the saved research entries their reflected fields and finds a node's config row by its id.
 */
#include "game/meta/research_data.h"

#include "game/data/game_config_manager.h"
#include "game/data/shop/research_config.h"

namespace tide {

REFLECT(ResearchNodeData) {
  FIELD(id);
  FIELD(level);
}

REFLECT(ResearchData) { FIELD(nodeData); }

Ref<ResearchConfig> ResearchNodeData::config() const { return GameConfigManager::Instance()->researchConfig[id]; }

}  // namespace tide
