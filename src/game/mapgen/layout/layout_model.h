#pragma once

#include "game/mapgen/layout/layout_config.h"

namespace tide {

/// Where a corridor enters a room.
struct LayoutDoor {
  /// The room's point, then the corridor's.
  std::array<GridPoint, 2> adjacentTiles;
  int roomId = 0;
};

/// A step up from one grid point to the next.
struct LayoutStair {
  GridPoint foot;
  GridPoint top;
};

/// What covers a grid point.
struct GridCellInfo {
  int cellId = -1;
  LayoutCellType cellType = LayoutCellType::Unknown;
  bool containsDoor = false;
};

/// The cells of a layout, with lookups by id and by place. After a change of `cells`, call `RebuildLookups`.
class LayoutModel : public Component {
  REFLECTED(LayoutModel, Component)

 public:
  virtual void ResetModel();
  void RebuildLookups();
  /// Keeps the lookups up to date.
  void AddCell(Ref<LayoutCell> cell);

  /// None for an unknown id.
  Ref<LayoutCell> GetCell(int id) const { return cellById_.Get(id); }
  GridCellInfo Lookup(GridPoint point) const { return cellByPlace_.Get(GroundOf(point)); }
  LayoutCellType TypeAt(GridPoint point) const { return Lookup(point).cellType; }
  LayoutCells Rooms() const;
  /// Around the origin and all cells that are not `Unknown`.
  CellRect Extent(bool withBlocks) const;

  LayoutCells cells;
  Handle<LayoutConfig> config;
  List<LayoutDoor> doors;
  /// By the id of the lower cell.
  Map<int, List<LayoutStair>> stairs;
  /// Painted by hand: each becomes a cell of corridor in every build.
  List<GridPoint> paintedCells;

 private:
  void Index(const Ref<LayoutCell>& cell);

  Map<int, Ref<LayoutCell>> cellById_;
  Map<GridPoint2, GridCellInfo> cellByPlace_;
};

}  // namespace tide
