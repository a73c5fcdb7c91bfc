/*
 * Four emitters that mark where the floor ends. MarkerEmitterCombinedCellEdge and
 * MarkerEmitterEdge find rim points through Touches, by the cell types around a border point.
 * MarkerEmitterCombinedCellEdge then picks a road piece with ConfigMatches, which
 * MarkerEmitterCityViewBlock shares but calls with its own patterns and its own test for inside.
 * MarkerEmitterTerrainEdge instead gathers point sets from the whole model and moves points
 * between them at random before it marks them.
 */
#include "game/mapgen/emitters/edge_emitters.h"

#include "game/mapgen/builder/survival_grid_builder_utils.h"

namespace tide {

REFLECT(RimMarkerEmitter) {}

REFLECT(MarkerEmitterCombinedCellEdge) {
  FIELD(edgeType);
  FIELD(shiftProbability);
  FIELD(shiftValue);
}

REFLECT(MarkerEmitterTerrainEdge) {
  FIELD(shiftProbability);
  FIELD(shiftValue);
}

REFLECT(MarkerEmitterEdge) { FIELD(edgeTypeList); }

REFLECT(MarkerEmitterCityViewBlock) {
  FIELD(viewBlockName);
  FIELD(dirFliter);
}

namespace {

/// A pattern as it reads on a map, with north in the first row: 0 anything, 1 inside, 2 outside.
struct CellSpatialConfig {
  const char* MarkerName;
  // Index 0 is the north-west neighbour, 4 the point itself and 8 the south-east one;
  // ConfigMatches turns an index into an offset accordingly.
  std::array<int, 9> NeighborConfig;
};

// clang-format off
constexpr CellSpatialConfig kRoadPieces[] = {
    {"ROAD",       {1, 1, 1,  1, 1, 1,  1, 1, 1}},
    {"ROAD",       {0, 0, 0,  0, 2, 0,  0, 0, 0}},
    {"ROAD_S_N",   {0, 2, 0,  1, 1, 1,  0, 0, 0}},
    {"ROAD_S_S",   {0, 0, 0,  1, 1, 1,  0, 2, 0}},
    {"ROAD_S_W",   {0, 1, 0,  2, 1, 0,  0, 1, 0}},
    {"ROAD_S_E",   {0, 1, 0,  0, 1, 2,  0, 1, 0}},
    {"ROAD_C_NW",  {0, 2, 0,  2, 1, 1,  0, 1, 0}},
    {"ROAD_C_NE",  {0, 2, 0,  1, 1, 2,  0, 1, 0}},
    {"ROAD_C_SW",  {0, 1, 0,  2, 1, 1,  0, 2, 0}},
    {"ROAD_C_SE",  {0, 1, 0,  1, 1, 2,  0, 2, 0}},
    {"ROAD_C_INW", {2, 1, 0,  1, 1, 0,  0, 0, 0}},
    {"ROAD_C_INE", {0, 1, 2,  0, 1, 1,  0, 0, 0}},
    {"ROAD_C_ISW", {0, 0, 0,  1, 1, 0,  2, 1, 0}},
    {"ROAD_C_ISE", {0, 0, 0,  0, 1, 1,  0, 1, 2}},
};

// The order has no effect, since one fit is enough for a marker; the names are what `dirFliter` is
// compared with.
constexpr CellSpatialConfig kViewBlocks[] = {
    {"Corner_N",       {0, 2, 0,  1, 1, 1,  0, 0, 0}},
    {"Corner_S",       {0, 0, 0,  1, 1, 1,  0, 2, 0}},
    {"Corner_W",       {0, 1, 0,  2, 1, 0,  0, 1, 0}},
    {"Corner_E",       {0, 1, 0,  0, 1, 2,  0, 1, 0}},
    {"Corner_BSlash",  {1, 1, 2,  1, 1, 1,  2, 1, 1}},
    {"Corner_Slash",   {2, 1, 1,  1, 1, 1,  1, 1, 2}},
    {"Corner_ISlash",  {1, 2, 2,  2, 1, 2,  2, 2, 1}},
    {"Corner_IBSlash", {2, 2, 1,  2, 1, 2,  1, 2, 2}},
    {"Corner_NW",      {0, 2, 0,  2, 1, 1,  0, 1, 0}},
    {"Corner_NE",      {0, 2, 0,  1, 1, 2,  0, 1, 0}},
    {"Corner_SW",      {0, 1, 0,  2, 1, 1,  0, 2, 0}},
    {"Corner_SE",      {0, 1, 0,  1, 1, 2,  0, 2, 0}},
    {"Corner_INW",     {2, 1, 0,  1, 1, 0,  0, 0, 0}},
    {"Corner_INE",     {0, 1, 2,  0, 1, 1,  0, 0, 0}},
    {"Corner_ISW",     {0, 0, 0,  1, 1, 0,  2, 1, 0}},
    {"Corner_ISE",     {0, 0, 0,  0, 1, 1,  0, 1, 2}},
};
// clang-format on

bool IsCovered(LayoutCellType type) { return type != LayoutCellType::Unknown; }

bool ConfigMatches(const LayoutModel& model, GridPoint point, const CellSpatialConfig& pattern,
                   bool (*isInside)(LayoutCellType)) {
  for (int i = 0; i < 9; ++i) {
    const int code = pattern.NeighborConfig[i];
    if (code != 0 && isInside(model.TypeAt(point + GridPoint{i % 3 - 1, 0, 1 - i / 3})) != (code == 1)) return false;
  }
  return true;
}

}  // namespace

void RimMarkerEmitter::OnUnsupportedBuilder(const LayoutBuilder& builder) const {
  Log::Warning("Unsupported builder type: {}", builder.GetType().name);
}

bool RimMarkerEmitter::Touches(GridPoint point, const List<LayoutCellType>& types) const {
  const auto around = SurvivalGridBuilderUtils::GetNeighborPointCellType(model(), point);
  return types.Any([&](LayoutCellType type) { return around.Contains(type); });
}

void MarkerEmitterCombinedCellEdge::Emit() {
  using enum LayoutCellType;
  // The set keeps these types after the call, and adding them again on the next emission changes
  // nothing.
  for (LayoutCellType type : {CorridorPadding, Block, Unknown}) edgeType.Add(type);
  for (const Ref<LayoutCell>& cell : model().cells) {
    const bool isPadding = cell->cellType == CorridorPadding;
    // Path corridors are padding by type but are drawn like floor cells; block and unknown cells
    // pass both branches without a marker.
    if (!edgeType.Contains(cell->cellType) || (isPadding && builder().IsPathCorridorCell(cell->id))) {
      EmitMarkeEdgePoints(*cell);
    } else if (isPadding) {
      builder().EmitRectangleMarker(*cell, "ROAD_SIDEWALK");
    }
  }
}

void MarkerEmitterCombinedCellEdge::EmitMarkeEdgePoints(const LayoutCell& cell) const {
  PointSet shifted, inside, edge, road;
  const auto visit = [&](GridPoint point, GridPoint inwards) {
    if (!IsEdgePoint(point)) {
      road.Add(point);
      return;
    }
    edge.Add(point);
    // At x 0 with `inwards` towards x 1 and a shift of 1, the kerb moves to 1 and the point behind
    // it is 0; without the shift they are 0 and -1.
    const GridPoint kerb = builder().GetRandomFloat() < shiftProbability ? point + inwards * shiftValue : point;
    shifted.Add(kerb);
    inside.Add(kerb - inwards);
  };

  const CellRect& bounds = cell.bounds;
  const int y = bounds.location.y, lastX = bounds.Right() - 1, lastZ = bounds.Front() - 1;
  for (int x = bounds.Left(); x <= lastX; ++x) {
    visit({x, y, bounds.Back()}, kGridForward);
    visit({x, y, lastZ}, kGridBack);
    if (x == bounds.Left() || x == lastX) continue;
    for (int z = bounds.Back() + 1; z < lastZ; ++z) road.Add({x, y, z});
  }
  for (int z = bounds.Back(); z <= lastZ; ++z) {
    visit({bounds.Left(), y, z}, kGridRight);
    visit({lastX, y, z}, kGridLeft);
  }

  // A corner is visited from two sides, with a draw for each, so one place can be both a kerb and
  // the point behind one; the kerb wins.
  inside.RemoveRange(shifted);
  builder().EmitMarkerInHash(shifted, "EDGE_DEL");
  builder().EmitMarkerInHash(inside, "EDGE_IN");
  for (GridPoint point : edge) EmitForPoint(point);
  builder().EmitMarkerInHash(road, "ROAD");
}

void MarkerEmitterCombinedCellEdge::EmitForPoint(GridPoint point) const {
  for (const CellSpatialConfig& piece : kRoadPieces) {
    // The first fit wins: a point with only its south and north-west neighbours outside fits
    // ROAD_S_S and ROAD_C_INW and becomes ROAD_S_S. A dead end with just its west neighbour inside
    // fits none and gets no piece.
    if (ConfigMatches(model(), point, piece, IsRoomOrCorridor)) return EmitCornerMarker(point, 0, piece.MarkerName);
  }
}

void MarkerEmitterTerrainEdge::InitializeCornerConfig() {
  cornerConfig = {};
  cornerConfig.RegisterConfig("CORNER", {4, 0, 0, 0, 3, 0, 0, 0, 0});
  cornerConfig.RegisterConfig("CORNER", {0, 4, 0, 0, 3, 0, 0, 0, 0});
}

bool MarkerEmitterTerrainEdge::IsEdgePoint(GridPoint point, const PointSet& points) const {
  return cornerConfig.FindMatchedConfig(points, point) != nullptr;
}

List<GridPoint> MarkerEmitterTerrainEdge::Thin(PointSet& band) const {
  List<GridPoint> removed = band.ToList();
  // The list starts as the whole band and is cut down to the share that leaves: 10 points at 0.3
  // give 3, which are then removed and returned.
  builder().GetRandom().ThinOut(removed, shiftProbability * band.count());
  band.RemoveRange(removed);
  return removed;
}

void MarkerEmitterTerrainEdge::Emit() {
  InitializeCornerConfig();
  PointSet inner, border, padding;
  for (const Ref<LayoutCell>& cell : model().cells) {
    if (IsRoomOrCorridor(cell->cellType)) {
      inner.AddRange(cell->bounds.Points());
      border.AddRange(cell->bounds.Surroundings(1));
    } else if (cell->cellType == LayoutCellType::CorridorPadding) {
      (builder().IsPathCorridorCell(cell->id) ? inner : padding).Add(cell->bounds.location);
    }
  }
  // Waits for the end of the loop, because a cell's surroundings can lie in a cell that comes
  // later.
  border.RemoveRange(inner);
  // Comes before points from `edge` are added, so those are not thinned a second time. A point
  // dropped here that is also padding still gets EDGE_OUT.
  Thin(border);
  PointSet edge(inner.ToList().Where([&](GridPoint point) { return IsEdgePoint(point, inner); }));
  border.AddRange(Thin(edge));
  padding.RemoveRange(border);

  builder().EmitMarkerInHash(edge, "EDGE_DEL");
  builder().EmitMarkerInHash(border, "EDGE_IN");
  builder().EmitMarkerInHash(padding, "EDGE_OUT");
}

void MarkerEmitterEdge::Emit() {
  for (const Ref<LayoutCell>& cell : model().cells) {
    // Marks the rim from one side only, on cells whose own type is not in the list.
    if (!edgeTypeList.Contains(cell->cellType)) EmitMarkeEdgePoints(*cell);
  }
}

void MarkerEmitterEdge::EmitMarkeEdgePoints(const LayoutCell& cell) const {
  for (GridPoint point : cell.bounds.BorderPoints()) {
    if (Touches(point, edgeTypeList)) builder().EmitMarkerCenterPivot("EDGE", point, 0);
  }
}

void MarkerEmitterCityViewBlock::Emit() {
  for (const Ref<LayoutCell>& cell : model().cells) {
    for (GridPoint point : cell->bounds.BorderPoints()) EmitForPoint(point);
  }
}

void MarkerEmitterCityViewBlock::EmitForPoint(GridPoint point) const {
  const auto fits = [&](const CellSpatialConfig& pattern) {
    // An empty `dirFliter` lets no pattern through, so nothing is marked.
    return dirFliter.Contains(pattern.MarkerName) && ConfigMatches(model(), point, pattern, IsCovered);
  };
  if (std::ranges::any_of(kViewBlocks, fits)) EmitCornerMarker(point, 0, viewBlockName);
}

}  // namespace tide
