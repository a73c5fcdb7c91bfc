/*
 * Sorts the ground around the floor into view points and block points, marks both sets, then cuts
 * rectangles out of the block points. MarkEmptySpace has to run first: it builds the patterns that
 * later steps match against and returns the Space that they share. EmitSideBlocks draws lines
 * beside view points and floor cells; FilterOccupiedPoints and CreateBlockRect turn them into
 * rectangles, which leave the free points and go to the virtual EmitMarkeBlockRect. Whatever stays
 * free is offered to that hook in connected groups.
 */
#include "game/mapgen/emitters/blocks/marker_emitter_empty_space_block.h"

#include "game/mapgen/builder/survival_grid_builder_utils.h"

namespace tide {

REFLECT(MarkerEmitterEmptySpaceBlock) {
  FIELD(maxDepth);
  FIELD(maxWidth);
  FIELD(maxLength);
  FIELD(pathBlockMarkerName);
  FIELD(viewBlockMarkerName);
  FIELD(blockMarkerName);
}

void MarkerEmitterEmptySpaceBlock::InitializeCornerConfig() {
  // The names are read as data: MarkerEmitterForestEmptySpaceBlock takes its growth directions
  // from the CORNER_B prefix and the final L, so a renamed pattern could grow the other way.
  cornerConfig = MarkerSpatialConfigUtility::Unturned({
      {"CORNER_BL", {4, 3, 3, 4, 3, 3, 4, 4, 4}},
      {"CORNER_BR", {3, 3, 4, 3, 3, 4, 4, 4, 4}},
      {"CORNER_TL", {4, 4, 4, 4, 3, 3, 4, 3, 3}},
      {"CORNER_TR", {4, 4, 4, 3, 3, 4, 3, 3, 4}},
  });
}

void MarkerEmitterEmptySpaceBlock::InitializeViewBlockConfigs() {
  // IsViewBlock asks just whether some pattern fits, so repeated names are alternatives, and
  // neither name nor order changes which points count as view points.
  viewBlockConfig = MarkerSpatialConfigUtility::Unturned({
      {"ViewBlock_S", {2, 2, 2, 2, 2, 2, 2, 1, 2}},
      {"ViewBlock_S", {0, 0, 0, 2, 2, 2, 1, 1, 1}},
      {"ViewBlock_S", {0, 2, 2, 0, 2, 2, 0, 1, 1}},
      {"ViewBlock_S", {2, 2, 0, 2, 2, 0, 1, 1, 0}},
      {"ViewBlock_E", {0, 2, 1, 0, 2, 1, 0, 2, 1}},
      {"ViewBlock_E", {0, 2, 2, 0, 2, 1, 0, 2, 2}},
      {"ViewBlock_E", {0, 0, 0, 0, 2, 1, 0, 2, 1}},
      {"ViewBlock_E", {0, 2, 1, 0, 2, 1, 0, 0, 0}},
      {"ViewBlock_SE", {0, 0, 0, 0, 2, 2, 0, 2, 1}},
      {"ViewBlock_SE", {0, 0, 2, 0, 2, 1, 2, 1, 1}},
  });
}

void MarkerEmitterEmptySpaceBlock::InitializeSingleLineConfigs() {
  singleLineConfig = MarkerSpatialConfigUtility::Unturned({{"POINT", {0, 4, 0, 4, 3, 4, 0, 4, 0}}});
}

void MarkerEmitterEmptySpaceBlock::Emit() {
  Space space = MarkEmptySpace();
  // Has to come before the next line, which takes lone points out of `space.view`: the view points
  // present here are where lines of blocks start.
  EmitSideBlocks(space, true);
  EmitIsolatedPoints(space.view, viewBlockMarkerName);
  for (PointSet& group : SurvivalGridBuilderUtils::SeparateConnectedPoints(space.block)) {
    EmitMarkeBlockRect(group, true);
    EmitIsolatedPoints(group, blockMarkerName);
  }
}

MarkerEmitterEmptySpaceBlock::Space MarkerEmitterEmptySpaceBlock::MarkEmptySpace() {
  InitializeCornerConfig();
  InitializeViewBlockConfigs();
  InitializeSingleLineConfigs();

  Space space;
  GroundPointSet visited;
  for (const Ref<LayoutCell>& cell : model().cells) {
    if (cell->cellType == LayoutCellType::Unknown) continue;
    const bool isBlock = cell->cellType == LayoutCellType::Block;
    for (GridPoint point : isBlock ? cell->bounds.Points() : cell->bounds.Surroundings(maxDepth)) {
      // `visited` ignores height, so a place reached from two cells at different heights yields
      // one point, at the height that the first cell gave it.
      if (!visited.Add(GroundOf(point)) || IsFloor(model().TypeAt(point))) continue;
      (IsViewBlock(point) ? space.view : space.block).Add(point);
    }
  }
  builder().EmitMarkerInHash(space.block, pathBlockMarkerName);
  builder().EmitMarkerInHash(space.view, viewBlockMarkerName);
  return space;
}

bool MarkerEmitterEmptySpaceBlock::IsViewBlock(GridPoint point) const {
  return viewBlockConfig.FindMatchedConfig(&model(), {}, point) != nullptr;
}

void MarkerEmitterEmptySpaceBlock::EmitSideBlocks(Space& space, bool randomTheme) {
  PointSet visited;
  const auto grow = [&](GridPoint2 start, GridPoint2 end, GridPoint dir) {
    EmitSideBlockMarker(space.block, visited, OnGround(start), OnGround(end), dir, randomTheme);
  };
  for (const auto [x, y, z] : space.view) {
    grow({x, z}, {x + maxWidth, z}, kGridForward);
    grow({x - maxWidth, z}, {x, z}, kGridBack);
    grow({x - 1, z}, {x - 1, z + maxWidth}, kGridLeft);
    grow({x - 1, z - maxWidth}, {x - 1, z}, kGridRight);
  }
  for (const Ref<LayoutCell>& cell : model().cells) {
    if (!IsFloor(cell->cellType)) continue;
    const int left = cell->bounds.Left(), right = cell->bounds.Right();
    const int back = cell->bounds.Back(), front = cell->bounds.Front();
    // The lines run on past one end, each round a different corner. With left 0, right 3 and
    // `maxWidth` 4, this one covers x 0 to 6, and the next covers -4 to 2.
    grow({left, front}, {right + maxWidth - 1, front}, kGridForward);
    grow({left - maxWidth, back - 1}, {right - 1, back - 1}, kGridBack);
    grow({left - 1, back}, {left - 1, front + maxWidth - 1}, kGridLeft);
    grow({right, back - maxWidth}, {right, front - 1}, kGridRight);
  }
}

void MarkerEmitterEmptySpaceBlock::EmitSideBlockMarker(PointSet& freePoints, PointSet& visited, GridPoint startP,
                                                       GridPoint endP, GridPoint dir, bool randomTheme) {
  for (const List<GridPoint>& run : FilterOccupiedPoints(GetPointsListFromMinMax(startP, endP), visited)) {
    for (int first = 0, length = 0; first < run.count(); first += length) {
      // The whole run decides, not the rest of it: 7 points with `maxWidth` 4 may be cut into 4, 2
      // and a last one, which is skipped as too short.
      length = run.count() > maxWidth ? builder().GetRandomInt(maxWidth - 1) + 2 : run.count();
      length = std::min(length, run.count() - first);
      if (length < 2) continue;
      PointSet rect = CreateBlockRect(freePoints, run[first], run[first + length - 1], dir);
      visited.AddRange(rect);
      // Also reached with an empty set, when fewer than two whole layers were free.
      EmitMarkeBlockRect(rect, randomTheme);
    }
  }
}

List<GridPoint> MarkerEmitterEmptySpaceBlock::GetPointsListFromMinMax(GridPoint startP, GridPoint endP) {
  return CellRect{startP, endP - startP + GridPoint{1, 0, 1}}.Points();
}

List<List<GridPoint>> MarkerEmitterEmptySpaceBlock::FilterOccupiedPoints(const List<GridPoint>& sidePoints,
                                                                         const PointSet& visited) const {
  List<List<GridPoint>> runs;
  bool inRun = false;
  // Expects neighbours on the line to be neighbours in the list. If the third of five points is
  // taken, the result is two runs of two.
  for (GridPoint point : sidePoints) {
    const bool isFree = !visited.Contains(point) && !IsFloor(model().TypeAt(point));
    if (isFree && !inRun) runs.emplace_back();
    if (isFree) runs.back().Add(point);
    inRun = isFree;
  }
  return runs;
}

PointSet MarkerEmitterEmptySpaceBlock::CreateBlockRect(PointSet& freePoints, GridPoint pointS, GridPoint pointE,
                                                       GridPoint dir) const {
  const int layers = builder().GetRandomInt(maxDepth - 1) + 2;
  const List<GridPoint> line = GetPointsListFromMinMax(pointS, pointE);
  PointSet rect;
  for (int depth = 0; depth < layers; ++depth) {
    const List<GridPoint> layer = line.Select([&](GridPoint point) { return point + dir * depth; });
    if (!layer.All([&](GridPoint point) { return freePoints.Contains(point); })) break;
    rect.AddRange(layer);
  }
  // A single layer is refused before the free points change. For a line of 3, two whole layers
  // give 6 points and pass.
  if (rect.count() <= line.count()) return {};
  freePoints.RemoveRange(rect);
  return rect;
}

void MarkerEmitterEmptySpaceBlock::EmitMarkeBlockRect(const PointSet& rectPoints, const std::string& markerName) const {
  EmitMarkerForRectangle(CellRect::Around(rectPoints), markerName);
}

PointSet MarkerEmitterEmptySpaceBlock::SeparatConnectedLine(const PointSet& points) const {
  for (GridPoint point : points) {
    if (singleLineConfig.FindMatchedConfig(points, point)) return {point};
  }
  return {};
}

void MarkerEmitterEmptySpaceBlock::EmitIsolatedPoints(PointSet& points, const std::string& markerName) const {
  for (PointSet line = SeparatConnectedLine(points); !line.empty(); line = SeparatConnectedLine(points)) {
    // Without the removal the next search would return the same point again and the loop would not
    // end.
    points.RemoveRange(line);
    EmitMarkeBlockRect(line, markerName);
  }
}

}  // namespace tide
