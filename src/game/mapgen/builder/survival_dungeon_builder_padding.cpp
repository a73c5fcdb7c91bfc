/*
 * Surrounds rooms, corridors and blocks with padding cells of one point each. `PaddingOf` settles
 * a cell's width and rounding, `PaddingBand` finds the candidate points, and
 * `AddPaddingRoundCells` keeps those still free. It collects all points before it adds a cell,
 * because new cells would change both the list it walks and the types it tests.
 */
#include "game/mapgen/builder/survival_dungeon_builder.h"

namespace tide {

// The volume's settings replace those of the config altogether; the two are not combined.
std::optional<SurvivalDungeonBuilder::Padding> SurvivalDungeonBuilder::PaddingOf(const LayoutCell& cell) const {
  const Handle<PlatformVolume> volume = userDefinedPlatformVolumeLookup.Get(cell.id);
  if (!volume) return Padding{survivalDungeonConfig->paddingShift, survivalDungeonConfig->paddingStep};
  if (!volume->AddPadding) return std::nullopt;
  return Padding{volume->PaddingShift, volume->PaddingStep};
}

PointSet SurvivalDungeonBuilder::PaddingBand(const LayoutCell& cell, Padding padding) const {
  PointSet band(GetRoundPoints(cell.bounds, padding.shift, padding.step));
  if (!survivalDungeonConfig->keepCellSpearated) return band;
  for (const Ref<LayoutCell>& other : dungeonModel->cells) {
    if (other->id == cell.id || !IsRoomOrCorridor(other->cellType)) continue;
    const std::optional<Padding> theirs = PaddingOf(*other);
    // The width comes from the other cell's step, not from this one's. The extra one also keeps
    // this band off the ring just outside the other's padding.
    if (theirs && theirs->step != 0) band.RemoveRange(other->bounds.OuterRing(theirs->step + 1));
  }
  return band;
}

void SurvivalDungeonBuilder::AddPaddingRoundCells(bool roomPadding, bool corridorPadding, bool blockPadding) {
  const Map<LayoutCellType, bool> isPadded{{LayoutCellType::Room, roomPadding},
                                           {LayoutCellType::Corridor, corridorPadding},
                                           {LayoutCellType::Block, blockPadding}};
  PointSet floorPoints, blockPoints;
  Map<int, List<GridPoint>> pointsByCell;
  for (const Ref<LayoutCell>& cell : dungeonModel->cells) {
    const std::optional<Padding> padding = PaddingOf(*cell);
    if (!isPadded.Get(cell->cellType) || !padding) continue;
    for (GridPoint point : PaddingBand(*cell, *padding)) {
      // `GetRoundPoints` tests only beyond the band, so a point within it may still belong to a
      // cell.
      if (dungeonModel->TypeAt(point) != LayoutCellType::Unknown) continue;
      if (cell->cellType == LayoutCellType::Block) {
        blockPoints.Add(point);
      } else if (floorPoints.Add(point)) {
        // Reached only for a point that is new to `floorPoints`, so floor that two cells claim
        // goes to the earlier one.
        pointsByCell[cell->id].Add(point);
      }
    }
  }
  blockPoints.RemoveRange(floorPoints);

  for (const auto& [cellId, points] : pointsByCell) {
    for (GridPoint point : points) {
      dungeonModel->AddCell(BuildCell(CellRect::OfPoint(point), LayoutCellType::CorridorPadding));
      // Relies on `AddCell` putting the new cell last.
      cellPaddingRecord[cellId].Add(dungeonModel->cells.back()->id);
    }
  }
  for (GridPoint point : blockPoints) dungeonModel->AddCell(BuildCell(CellRect::OfPoint(point), LayoutCellType::Block));
}

List<GridPoint> SurvivalDungeonBuilder::GetRoundPoints(const CellRect& rectangle, float shiftP, int step) const {
  const int y = rectangle.location.y;
  List<GridPoint> points;
  for (int ring = 0; ring < step; ++ring) {
    const auto take = [&](GridPoint touching, GridPoint outwards) {
      // Looks just past the outermost ring: with a `step` of 2, the rings are 0 and 1 and the test
      // is at 2.
      if (dungeonModel->TypeAt(touching + outwards * step) == LayoutCellType::Unknown)
        points.Add(touching + outwards * ring);
    };
    // The cut grows with the ring. For x from 0 up to 8 and a shift of 0.25, ring 0 spans -1 to 8,
    // ring 1 spans 1 to 6 and ring 2 spans 3 to 4.
    const int cutX = RoundToInt(rectangle.Width() * shiftP * ring);
    for (int x = rectangle.Left() + cutX - 1; x <= rectangle.Right() - cutX; ++x) {
      take({x, y, rectangle.Back() - 1}, kGridBack);
      if (rectangle.Length() > 1) take({x, y, rectangle.Front()}, kGridForward);
    }
    const int cutZ = RoundToInt(rectangle.Length() * shiftP * ring);
    for (int z = rectangle.Back() + cutZ - 1; z <= rectangle.Front() - cutZ; ++z) {
      take({rectangle.Left() - 1, y, z}, kGridLeft);
      if (rectangle.Width() > 1) take({rectangle.Right(), y, z}, kGridRight);
    }
  }
  return points;
}

}  // namespace tide
