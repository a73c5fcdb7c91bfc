/*
 * Works out the map's world bounds from its grid extent, which needs `config` to be set
 * beforehand.
 */
#include "game/mapgen/builder/survival_dungeon_model.h"

namespace tide {

REFLECT(SurvivalDungeonModel) {}

Bounds SurvivalDungeonModel::MapBounds() const {
  constexpr int kRim = 3;
  const CellRect extent = Extent(true).Expanded(kRim);
  return {extent.WorldCenter(config->GridCellSize), ToVec3(extent.size) * config->GridCellSize};
}

}  // namespace tide
