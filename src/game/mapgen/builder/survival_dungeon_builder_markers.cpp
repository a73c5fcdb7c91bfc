/*
 * Turns the laid-out cells into markers and outlines them for debugging. The emitters that take
 * points, rectangles or cells pass through `EmitMarkerCenterPivot`, while scattered decoration
 * goes through `EmitInRandomQuarter`; both end in `EmitMarker`. The rough edges read cell types
 * from `dungeonModel` without changing it, so the cells have to be in place before. Random choices
 * come from the builder's one generator, so adding, dropping or moving a draw changes the results
 * of the draws after it.
 */
#include "engine/render/debug_draw.h"
#include "game/mapgen/builder/survival_dungeon_builder.h"
#include "game/mapgen/builder/survival_grid_builder_utils.h"

namespace tide {

namespace {

constexpr const char* kRoughMarker = "CorridorPadding";
/// Rough edges belong to no cell; ids start at 1.
constexpr int kRoughCellId = 0;
// Keeps the scatter in a cell's interior away from the border points, which `RoughenBorderPoint`
// handles, and from the ring next to them.
constexpr int kRoughInteriorMargin = 2;

}  // namespace

void SurvivalDungeonBuilder::AddMessyEdgeMakers() {
  for (const Ref<LayoutCell>& cell : dungeonModel->cells) {
    if (!IsRoomOrCorridor(cell->cellType)) continue;
    for (GridPoint point : cell->bounds.BorderPoints()) RoughenBorderPoint(*cell, point);
    for (GridPoint point : cell->bounds.Expanded(-kRoughInteriorMargin).Points()) {
      if (random.Chance(centerMessyProbability)) EmitMarkerCenterPivot(kRoughMarker, point, kRoughCellId);
    }
  }
}

void SurvivalDungeonBuilder::RoughenBorderPoint(const LayoutCell& cell, GridPoint point) {
  using enum LayoutCellType;
  const auto around = SurvivalGridBuilderUtils::GetNeighborPointCellType(*dungeonModel, point);
  // Each type is counted by itself and the counts are not added up. A straight edge along the sea
  // has three `Unknown` neighbours and goes on, but two of `Block` and two of `Unknown` stop here.
  if (std::max({around.Get(CorridorPadding), around.Get(Block), around.Get(Unknown)}) <= 2) return;
  if (random.Chance(edgeMessyProbability)) EmitMarkerCenterPivot(kRoughMarker, point, kRoughCellId);
  // Each side of another type has its own chance to let the cell spill over by one point. It gets
  // both the marker named after the cell's type and the rough one, while the model keeps the old
  // type there.
  for (GridPoint side : kGridSides) {
    if (dungeonModel->TypeAt(point + side) == cell.cellType || !random.Chance(edgeMessyProbability)) continue;
    EmitMarkerCenterPivot(GetName(cell.cellType), point + side, kRoughCellId);
    EmitMarkerCenterPivot(kRoughMarker, point + side, kRoughCellId);
  }
}

void SurvivalDungeonBuilder::EmitMarkerCenterPivot(const std::string& name, GridPoint point, int cellId, Quat rotation,
                                                   Vec3 scale, Vec3 offset) {
  EmitMarker(name, {WorldPosition(point, offset), rotation, scale}, point, cellId);
}

void SurvivalDungeonBuilder::EmitRectangleMarker(const LayoutCell& cell, const std::string& name) {
  EmitRectangleMarker(cell.bounds, name, cell.id);
}

void SurvivalDungeonBuilder::EmitRectangleMarker(const CellRect& rectangle, const std::string& name, int cellId) {
  for (GridPoint point : rectangle.Points()) EmitMarkerCenterPivot(name, point, cellId);
}

void SurvivalDungeonBuilder::EmitRectangleCenterMarker(const LayoutCell& cell, const std::string& name) {
  EmitMarkerCenterPivot(name, cell.bounds.Center(), cell.id);
}

void SurvivalDungeonBuilder::EmitMarkerInHash(const PointSet& points, const std::string& name, int cellId) {
  for (GridPoint point : points) EmitMarkerCenterPivot(name, point, cellId);
}

void SurvivalDungeonBuilder::EmitMarkerInHash(const GroundPointSet& points, const std::string& name, int cellId) {
  for (GridPoint2 point : points) EmitMarkerCenterPivot(name, OnGround(point), cellId);
}

// Each axis has its own draw, so the marker stands in the middle of one of four quarters: draws of
// 0 and 1 give the offset (0.25, 0, 0.75). The marker is still emitted for the whole point.
void SurvivalDungeonBuilder::EmitInRandomQuarter(const std::string& name, GridPoint point, int cellId) {
  const float x = GetRandomInt(2) == 0 ? 0.25f : 0.75f;
  const float z = GetRandomInt(2) == 0 ? 0.25f : 0.75f;
  EmitMarker(name, {WorldPosition(point, {x, 0, z})}, point, cellId);
}

// Picks without putting back, so no point is used twice. If there are fewer points than `count`,
// all of them are used; a `count` of zero or less gives an empty set.
PointSet SurvivalDungeonBuilder::RandomEmitMarkersInPoints(const PointSet& points, const std::string& marker, int count,
                                                           int cellId) {
  List<GridPoint> remaining = points.ToList();
  PointSet used;
  while (!remaining.empty() && used.count() < count) {
    const GridPoint point = random.Pick(remaining);
    remaining.Remove(point);
    used.Add(point);
    EmitInRandomQuarter(marker, point, cellId);
  }
  return used;
}

// With a `count` of 7 and a `maxConnectCount` of 3, a wide area gives groups of 3, 3 and 1. A
// later group may start right beside an earlier one, so the limit holds for one group and not for
// the patch they form together.
PointSet SurvivalDungeonBuilder::RandomEmitConnectedMarkersInPoints(const PointSet& points, const std::string& marker,
                                                                    int count, int maxConnectCount, int cellId) {
  PointSet remaining = points, used;
  while (!remaining.empty() && used.count() < count) {
    const GridPoint start = random.Pick(remaining.ToList());
    const int size = std::min(maxConnectCount, count - used.count());
    const List<GridPoint> group = SurvivalGridBuilderUtils::GetConnectedPoints(start, size, remaining, random);
    // A group holds at least its start, so `remaining` shrinks on every pass and the loop ends.
    remaining.RemoveRange(group);
    used.AddRange(group);
    for (GridPoint point : group) EmitInRandomQuarter(marker, point, cellId);
  }
  return used;
}

void SurvivalDungeonBuilder::DebugDraw() {
  if (!drawDebugOverlay || !isLayoutBuilt()) return;
  // Indexed by the number of the cell's type, so the order has to follow `LayoutCellType`.
  const Color colors[] = {roomColor, corridorColor, paddingColor, Color::gray, blockColor};
  const auto centerOf = [this](const LayoutCell& cell) { return cell.bounds.WorldCenter(gridCellSize()); };
  const auto drawLinks = [&](const LayoutCell& cell, const Set<int>& ids, Color color) {
    for (int id : ids) {
      if (const Ref<LayoutCell> other = dungeonModel->GetCell(id))
        DebugDraw::Line(centerOf(cell), centerOf(*other), color);
    }
  };
  for (const Ref<LayoutCell>& cell : dungeonModel->cells) {
    const int type = static_cast<int>(cell->cellType);
    // The shift binds before the mask: a flag of 5, binary 101, outlines the types 0 and 2.
    if (debugDrawCellFlag >> type & 1) {
      const Bounds box{centerOf(*cell), ToVec3(cell->bounds.size) * gridCellSize()};
      DebugDraw::WireBox(box, colors[type].WithAlpha(debugDrawOpacity));
    }
    if (drawAdjacentCell) drawLinks(*cell, cell->adjacentCells, Color::green);
    if (drawCellConnection) drawLinks(*cell, cell->fixedRoomConnections, Color::red);
  }
  if (debugDrawDoor) {
    for (const auto& [tiles, roomId] : dungeonModel->doors) {
      DebugDraw::Line(WorldPosition(tiles[0]), WorldPosition(tiles[1]), Color::yellow);
    }
  }
  if (drawCellConnectionPoint) {
    for (GridPoint point : connectionPathPoints) DebugDraw::WireSphere(WorldPosition(point), 0.5f, Color::blue);
  }
}

}  // namespace tide
