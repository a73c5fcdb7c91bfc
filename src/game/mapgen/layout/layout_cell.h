#pragma once

#include "game/mapgen/layout/point_set.h"

namespace tide {

/// The grid points from `Left` and `Back` up to, and without, `Right` and `Front`.
struct CellRect {
  REFLECTED_STRUCT(CellRect)

  static CellRect Centered(GridPoint center, GridPoint size) { return {center - Halved(size), size}; }
  static CellRect OfPoint(GridPoint point) { return {point, {1, 0, 1}}; }
  /// Empty for no points.
  static CellRect Around(const PointSet& points);

  int Width() const { return size.x; }
  int Length() const { return size.z; }
  int Left() const { return location.x; }
  int Right() const { return location.x + size.x; }
  int Back() const { return location.z; }
  int Front() const { return location.z + size.z; }
  GridPoint Center() const { return location + Halved(size); }
  Vec3 WorldCenter(Vec3 gridCellSize) const;

  bool Contains(GridPoint point) const { return Intersects(OfPoint(point)); }
  bool Intersects(const CellRect& other) const;
  CellRect Expanded(int distance) const;
  /// Turns the corner about the origin, and swaps the sides for odd turns. The rectangle still reaches right and
  /// forward from that corner, which seeds and stored sets rely on.
  CellRect Rotated(int quarterTurns) const;

  /// Column by column.
  List<GridPoint> Points() const;
  /// Those that touch the outline, each once: the back and front rows, then the sides.
  List<GridPoint> BorderPoints() const;
  /// The ring at exactly that distance outside.
  List<GridPoint> OuterRing(int distance) const { return Expanded(distance).BorderPoints(); }
  /// All rings up to that distance, column by column.
  List<GridPoint> Surroundings(int distance) const;

  bool operator==(const CellRect&) const = default;

  GridPoint location;
  GridPoint size;
};

/// The names are marker names too.
ENUM(LayoutCellType, Room, Corridor, CorridorPadding, Unknown, Block);

constexpr bool IsFloor(LayoutCellType type) { return type != LayoutCellType::Unknown && type != LayoutCellType::Block; }
constexpr bool IsRoomOrCorridor(LayoutCellType type) {
  return type == LayoutCellType::Room || type == LayoutCellType::Corridor;
}

/// One rectangle of a layout.
class LayoutCell : public Record {
  REFLECTED(LayoutCell, Record)

 public:
  bool IsRoom() const { return cellType == LayoutCellType::Room; }
  /// Both ways, as a candidate.
  void Connect(LayoutCell& other);

  int id = 0;
  CellRect bounds;
  LayoutCellType cellType = LayoutCellType::Unknown;
  bool userDefined = false;
  /// Candidates for a connection, and those of them that get a corridor.
  Set<int> connectedRooms;
  Set<int> fixedRoomConnections;
  Set<int> adjacentCells;
};

using LayoutCells = List<Ref<LayoutCell>>;

}  // namespace tide
