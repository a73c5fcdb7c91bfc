/*
 * Converts a volume's world position and scale into grid units. Positions round down and sizes
 * round to the nearest cell, and GridBounds centres the size on the position.
 */
#include "game/mapgen/layout/layout_volume.h"

#include "game/mapgen/layout/layout_host.h"

namespace tide {

REFLECT(LayoutVolume) { FIELD(dungeon); }

REFLECT(PlatformVolume) {
  FIELD(cellType);
  FIELD(AddPadding);
  FIELD(PaddingShift);
  FIELD(PaddingStep);
}

REFLECT(NegationVolume) {}
REFLECT(MarkerReplaceVolume) { FIELD(replacements); }
REFLECT(CustomMarkerVolume) { FIELD(markersToAdd); }

GridPoint LayoutVolume::GridPosition(Vec3 gridCellSize) const {
  // Keeps a position exactly on a grid line from slipping into the cell before it.
  constexpr float kSlack = 0.001f;
  // With cells 4 wide, 7.9 falls in cell 1, while 11.999 gives 2.99975 and the slack lifts it into
  // cell 3.
  const auto along = [&](int axis) { return FloorToInt(position()[axis] / gridCellSize[axis] + kSlack); };
  return {along(0), along(1), along(2)};
}

GridPoint LayoutVolume::GridSize(Vec3 gridCellSize) const {
  // With cells 4 wide, a scale of 11 gives 3 cells and a scale of 1 gives 0.
  const auto along = [&](int axis) { return RoundToInt(object()->localScale()[axis] / gridCellSize[axis]); };
  return {along(0), along(1), along(2)};
}

CellRect LayoutVolume::GridBounds(Vec3 gridCellSize) const {
  return CellRect::Centered(GridPosition(gridCellSize), GridSize(gridCellSize));
}

}  // namespace tide
