/*
 * Keeps the list of cells and two lookups derived from it: by id, and by ground point with the
 * height dropped. Index fills both for one cell, and where cells overlap, the one indexed last
 * owns the point.
 */
#include "game/mapgen/layout/layout_model.h"

namespace tide {

REFLECT(LayoutModel) { FIELD(paintedCells); }

// Leaves paintedCells alone, since they are input to every build and not a result.
void LayoutModel::ResetModel() {
  doors.clear();
  config = nullptr;
  cells.clear();
  stairs.clear();
  RebuildLookups();
}

void LayoutModel::RebuildLookups() {
  cellById_.clear();
  cellByPlace_.clear();
  for (const Ref<LayoutCell>& cell : cells) Index(cell);
  // Doors come after the cells, because Index overwrites a point's whole entry and would clear the
  // flag.
  for (const LayoutDoor& door : doors) {
    for (GridPoint tile : door.adjacentTiles) cellByPlace_[GroundOf(tile)].containsDoor = true;
  }
}

void LayoutModel::AddCell(Ref<LayoutCell> cell) {
  Index(cell);
  cells.Add(std::move(cell));
}

void LayoutModel::Index(const Ref<LayoutCell>& cell) {
  cellById_[cell->id] = cell;
  for (GridPoint point : cell->bounds.Points()) cellByPlace_[GroundOf(point)] = {cell->id, cell->cellType};
}

LayoutCells LayoutModel::Rooms() const {
  return cells.Where([](const Ref<LayoutCell>& cell) { return cell->IsRoom(); });
}

CellRect LayoutModel::Extent(bool withBlocks) const {
  // Both corners start at the origin: a lone floor cell from x 3 to 7 gives a left edge of 0 and a
  // width of 7.
  GridPoint min, max;
  for (const Ref<LayoutCell>& cell : cells) {
    if (!IsFloor(cell->cellType) && !(withBlocks && cell->cellType == LayoutCellType::Block)) continue;
    min = {std::min(min.x, cell->bounds.Left()), 0, std::min(min.z, cell->bounds.Back())};
    max = {std::max(max.x, cell->bounds.Right()), 0, std::max(max.z, cell->bounds.Front())};
  }
  return {min, max - min};
}

}  // namespace tide
