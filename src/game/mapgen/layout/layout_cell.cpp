/*
 * Holds the rectangle arithmetic that placement, corridors and volumes share. Rectangles lie flat:
 * overlap and growth use x and z, while y is only carried along as the height.
 */
#include "game/mapgen/layout/layout_cell.h"

namespace tide {

REFLECT(CellRect) {
  FIELD(location);
  FIELD(size);
}

REFLECT(LayoutCell) {
  FIELD(id);
  FIELD(bounds);
  FIELD(cellType);
  FIELD(userDefined);
  FIELD(connectedRooms);
  FIELD(fixedRoomConnections);
  FIELD(adjacentCells);
}

CellRect CellRect::Around(const PointSet& points) {
  if (points.empty()) return {};
  GridPoint min = *points.begin(), max = min;
  for (GridPoint point : points) {
    min = {std::min(min.x, point.x), min.y, std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), max.y, std::max(max.z, point.z)};
  }
  // The far edges are exclusive, hence the added 1: points from x = 2 to 4 give a width of 3.
  return {min, max - min + GridPoint{1, 0, 1}};
}

Vec3 CellRect::WorldCenter(Vec3 gridCellSize) const {
  return ToVec3(location) * gridCellSize + ToVec3(size) * gridCellSize / 2;
}

bool CellRect::Intersects(const CellRect& other) const {
  // Strict comparisons let rectangles share an edge without intersecting.
  return Left() < other.Right() && other.Left() < Right() && Back() < other.Front() && other.Back() < Front();
}

CellRect CellRect::Expanded(int distance) const {
  const GridPoint margin{distance, 0, distance};
  return {location - margin, size + margin * 2};
}

CellRect CellRect::Rotated(int quarterTurns) const {
  CellRect turned = *this;
  // The mask also handles negative turns: -1 becomes 3. One turn takes the corner (2, 1) with size
  // 4 by 3 to the corner (1, -2) with size 3 by 4.
  for (int turn = 0; turn < (quarterTurns & 3); ++turn) {
    turned = {{turned.Back(), location.y, -turned.Left()}, {turned.Length(), size.y, turned.Width()}};
  }
  return turned;
}

List<GridPoint> CellRect::Points() const {
  List<GridPoint> points;
  for (int x = Left(); x < Right(); ++x) {
    for (int z = Back(); z < Front(); ++z) points.Add({x, location.y, z});
  }
  return points;
}

List<GridPoint> CellRect::BorderPoints() const {
  List<GridPoint> points;
  for (int x = Left(); x < Right(); ++x) {
    points.Add({x, location.y, Back()});
    // The checks for a side of 1 keep a single row or column from being listed twice. A 4 by 3
    // rectangle gives 8 points in its rows and 2 at its sides.
    if (Length() > 1) points.Add({x, location.y, Front() - 1});
  }
  for (int z = Back() + 1; z < Front() - 1; ++z) {
    points.Add({Left(), location.y, z});
    if (Width() > 1) points.Add({Right() - 1, location.y, z});
  }
  return points;
}

List<GridPoint> CellRect::Surroundings(int distance) const {
  return Expanded(distance).Points().Where([this](GridPoint point) { return !Contains(point); });
}

void LayoutCell::Connect(LayoutCell& other) {
  connectedRooms.Add(other.id);
  other.connectedRooms.Add(id);
}

}  // namespace tide
