/*
 * Registers the layout settings for reflection, sizes cells, and finds places for a new cell
 * beside an existing one. The random numbers come from the caller's generator, so the same seed
 * and order of calls repeat the same places.
 */
#include "game/mapgen/builder/survival_dungeon_config.h"

#include "game/mapgen/layout/layout_builder.h"

namespace tide {

REFLECT(SurvivalDungeonConfig) {
  FIELD(generateMode);
  FIELD(randomRotateLayout);
  FIELD(randomFlipXLayout);
  FIELD(randomFlipYLayout);
  FIELD(countMaxRoomDepth);
  FIELD(maxRoomDepth);
  FIELD(minCellPathLength);
  FIELD(maxCellPathLength);
  FIELD(ignoreNumCell);
  FIELD(DefenseCellSizeExtra);
  FIELD(SpawnCellSizeExtra);
  FIELD(autoBuildCell);
  FIELD(autoConnectCorridors);
  FIELD(manuallyOrderConnection);
  FIELD(addCellPadding);
  FIELD(addRoomPadding);
  FIELD(addCorridorPadding);
  FIELD(addBlockPadding);
  FIELD(paddingShift);
  FIELD(paddingStep);
  FIELD(keepCellSpearated);
}

GridPoint SurvivalDungeonConfig::GenerateDefenseCellSize(LayoutRandom& random) const {
  return GenerateCellSize(random, random, DefenseCellSizeExtra, 1);
}

GridPoint SurvivalDungeonConfig::GenerateSpawnCellSize(LayoutRandom& random) const {
  return GenerateCellSize(random, random, SpawnCellSizeExtra, 1);
}

// Compares whole rectangles and not a single point; without cells the answer is false.
bool SurvivalDungeonConfig::CellBoundsContainsPoint(const CellRect& bounds, const LayoutCells& cells) {
  return cells.Any([&](const Ref<LayoutCell>& cell) { return cell->bounds.Intersects(bounds); });
}

// Only the size of `newBounds` counts, not its location. The result has at most one centre for
// each side, and is empty if every place is taken.
List<GridPoint> SurvivalDungeonConfig::GetFasibleNeighborCellCenters(const CellRect& newBounds,
                                                                     const CellRect& centerBounds,
                                                                     const LayoutCells& cells,
                                                                     LayoutRandom& random) const {
  // The distance between the centres when both rectangles touch. Sizes of 4 and 6 give 5, so a gap
  // of 4 puts the new centre 9 away.
  const GridPoint touching = Halved(newBounds.size + centerBounds.size);
  List<GridPoint> centers;
  for (GridPoint side : kGridSides) {
    const bool alongX = side.x != 0;
    const int gap = minCellPathLength + RoundToInt(random.NextUniform() * (maxCellPathLength - minCellPathLength));
    const int span = alongX ? centerBounds.Length() : centerBounds.Width();
    // Slides the new centre along the side: a span of 6 gives -3 to 3, and a span of 5 gives -2 to
    // 3.
    const int shift = RoundToInt(random.NextUniform() * span) - span / 2;
    const GridPoint center = centerBounds.Center() + side * ((alongX ? touching.x : touching.z) + gap) +
                             (alongX ? kGridForward : kGridRight) * shift;
    if (!CellBoundsContainsPoint(CellRect::Centered(center, newBounds.size), cells)) centers.Add(center);
  }
  return centers;
}

}  // namespace tide
