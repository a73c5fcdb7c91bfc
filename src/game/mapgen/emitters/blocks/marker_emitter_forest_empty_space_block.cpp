/*
 * Covers the block points with plain rectangles in two passes, using the Space and the corner
 * patterns that MarkEmptySpace prepares. The first pass lays blocks along the lines from
 * EmitSideBlocks, through the EmitSideBlockMarker override. The second splits the rest into
 * connected groups and grows rectangles from their corners until no corner is left.
 */
#include "game/mapgen/emitters/blocks/marker_emitter_forest_empty_space_block.h"

#include "game/mapgen/builder/survival_grid_builder_utils.h"

namespace tide {

REFLECT(MarkerEmitterForestEmptySpaceBlock) {}

void MarkerEmitterForestEmptySpaceBlock::Emit() {
  Space space = MarkEmptySpace();
  // Lone view points leave the set first, so no blocks grow from them.
  EmitIsolatedPoints(space.view, viewBlockMarkerName);
  EmitSideBlocks(space, false);
  EmitIsolatedPoints(space.block, blockMarkerName);

  PointSet leftOver;
  for (PointSet& group : SurvivalGridBuilderUtils::SeparateConnectedPoints(space.block)) {
    EmitGroup(group);
    leftOver.AddRange(group);
  }
  EmitIsolatedPoints(leftOver, blockMarkerName);
}

void MarkerEmitterForestEmptySpaceBlock::EmitGroup(PointSet& group) const {
  // Tests the count alone: four points in a row become one block of 4 by 1. Emptying the group
  // keeps its points out of `leftOver`.
  if (group.count() == 4 || group.count() == 6) return EmitMarkeBlockRect(std::exchange(group, {}), blockMarkerName);
  for (PointSet piece = SeparateBiggestSpace(group); !piece.empty(); piece = SeparateBiggestSpace(group)) {
    group.RemoveRange(piece);
    EmitMarkeBlockRect(piece, blockMarkerName);
  }
}

void MarkerEmitterForestEmptySpaceBlock::EmitSideBlockMarker(PointSet& freePoints, PointSet& visited, GridPoint startP,
                                                             GridPoint endP, GridPoint dir, bool) {
  for (const List<GridPoint>& run : FilterOccupiedPoints(GetPointsListFromMinMax(startP, endP), visited)) {
    // Cuts at fixed steps: 9 points with `maxWidth` 4 give 4, 4 and a skipped 1. The lower bound
    // of 1 keeps the loop moving when `maxWidth` is zero.
    for (int first = 0; first < run.count(); first += std::max(maxWidth, 1)) {
      const int length = std::min(maxWidth, run.count() - first);
      if (length < 2) continue;
      const PointSet rect = CreateBlockRect(freePoints, run[first], run[first + length - 1], dir);
      if (rect.empty() || rect.ToList().Any([&](GridPoint point) { return visited.Contains(point); })) continue;
      visited.AddRange(rect);
      EmitMarkeBlockRect(rect, blockMarkerName);
    }
  }
}

const MarkerSpatialConfig* MarkerEmitterForestEmptySpaceBlock::GetCornerPoint(const PointSet& filled,
                                                                              GridPoint& cornerP) const {
  for (GridPoint point : filled) {
    // Written for each point tried, so it means a corner only when the result is not null.
    cornerP = point;
    if (const MarkerSpatialConfig* corner = cornerConfig.FindMatchedConfig(filled, point)) return corner;
  }
  return nullptr;
}

PointSet MarkerEmitterForestEmptySpaceBlock::SeparateBiggestSpace(const PointSet& filled) const {
  GridPoint start;
  const MarkerSpatialConfig* corner = GetCornerPoint(filled, start);
  if (!corner) return {};
  const GridPoint deeper = corner->MarkerName.starts_with("CORNER_B") ? kGridBack : kGridForward;
  const GridPoint wider = corner->MarkerName.ends_with("L") ? kGridRight : kGridLeft;

  List<GridPoint> column;
  for (GridPoint point = start; column.count() < maxDepth && filled.Contains(point); point = point + deeper) {
    column.Add(point);
  }
  PointSet space;
  // Stops at the first column with a gap. With the default limits, a group 5 wide and 3 deep gives
  // a piece of 12 points and keeps 3.
  for (int i = 0; i < maxWidth && column.All([&](GridPoint point) { return filled.Contains(point); }); ++i) {
    space.AddRange(column);
    for (GridPoint& point : column) point = point + wider;
  }
  return space;
}

}  // namespace tide
