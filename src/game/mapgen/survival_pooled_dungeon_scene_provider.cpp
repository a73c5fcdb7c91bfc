#include "game/mapgen/survival_pooled_dungeon_scene_provider.h"

namespace tide {

REFLECT(SurvivalPooledDungeonSceneProvider) {
  FIELD(itemParent);
  FIELD(filterEntity);
  FIELD(setupEntity);
  FIELD(filterBlockDummy);
}

}  // namespace tide
