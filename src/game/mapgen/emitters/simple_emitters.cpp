/*
 * Holds small emitters that each turn one fact about the layout into markers, such as cell
 * centres, the furthest rooms or copies of existing markers. Most implement Emit and rely on the
 * base class for a checked builder and model. The blocker creator overrides EmitMarkers itself and
 * works on any builder's model: it walks rings around the cells and claims patches of free ground
 * through TryClaim, which keeps the patches from overlapping.
 */
#include "game/mapgen/emitters/simple_emitters.h"

#include "game/mapgen/layout/room_graph.h"
#include "game/mapgen/random_map_generation_manager.h"
#include "game/mapgen/regions/survival_map_region_manager.h"

namespace tide {

REFLECT(MarkerEmitterCellCenter) { FIELD(cellCenterName); }
REFLECT(MarkerEmitterFloorCell) { FIELD(cellCenterName); }
REFLECT(MarkerEmitterUserDefinedPlatformVolume) { FIELD(cellCenterName); }
REFLECT(MarkerEmitterStartEndCell) {}

REFLECT(MarkerEmitterDefenseMode) {
  FIELD(defensePointMarkerName);
  FIELD(enemySpawnCellMarkerName);
}

REFLECT(MarkerEmitterCopyExistingMarker) {
  FIELD(targetMarkerName);
  FIELD(newMarkerName);
}

REFLECT(MarkerEmitterCityRoad) {}

REFLECT(SurvivalDungeonBlockerCreator) {
  FIELD(distanceFromEdge);
  FIELD(markerName);
}

namespace {

/// Blocks the whole patch if all of it is free. A covered point that is found on the way stays blocked.
bool TryClaim(const CellRect& patch, const LayoutModel& model, PointSet& blocked) {
  const List<GridPoint> points = patch.Points();
  for (GridPoint point : points) {
    // Free points are not blocked during the loop, so a patch that fails halfway does not use up
    // the ground it has passed.
    if (blocked.Contains(point)) return false;
    if (model.TypeAt(point) == LayoutCellType::Unknown) continue;
    // Remembering the covered point lets later patches fail on the set, without another lookup in
    // the model.
    blocked.Add(point);
    return false;
  }
  blocked.AddRange(points);
  return true;
}

}  // namespace

void MarkerEmitterCellCenter::Emit() {
  for (const Ref<LayoutCell>& cell : model().cells) builder().EmitRectangleCenterMarker(*cell, cellCenterName);
}

void MarkerEmitterFloorCell::Emit() {
  for (const Ref<LayoutCell>& cell : model().cells) {
    if (!IsFloor(cell->cellType)) continue;
    const CellRect& bounds = cell->bounds;
    // An odd size adds half a unit and an even one nothing: 3 wide and 4 long give (0.5, 0, 0).
    const Vec3 offset(bounds.Width() % 2 * 0.5f, 0, bounds.Length() % 2 * 0.5f);
    builder().EmitMarkerCenterPivot(cellCenterName, bounds.Center(), cell->id, {}, ToVec3(bounds.size), offset);
  }
}

void MarkerEmitterUserDefinedPlatformVolume::Emit() {
  const auto regions = builder().GetComponent<SurvivalMapRegionManager>();
  if (!regions) return;
  for (const Ref<LayoutCell>& cell : model().cells) {
    const Handle<SurvivalMapRegion> region = regions->GetRegion(cell->id);
    // Needs both: a cell that is not user defined is passed over even if it has a region, and the
    // region supplies the name.
    if (!cell->userDefined || !region) continue;
    builder().EmitRectangleMarker(*cell, region->RegionName());
    builder().EmitRectangleCenterMarker(*cell, cellCenterName);
  }
}

void MarkerEmitterStartEndCell::Emit() {
  const LayoutCells ends = RoomGraph::FindFurthestRooms(model());
  // Stops unless there is exactly one pair, since both ends are indexed below.
  if (ends.count() != 2) return;
  builder().EmitRectangleMarker(*ends[0], "StartCell");
  builder().EmitRectangleMarker(*ends[1], "EndCell");
  builder().EmitRectangleCenterMarker(*ends[0], "StartCellCenter");
}

void MarkerEmitterDefenseMode::Emit() {
  if (builder().survivalDungeonConfig->GenerateMode() != CellGenerateMode::Defense) return;
  for (const Ref<LayoutCell>& room : model().Rooms()) {
    // The base goes to the room that is also the model's first cell, so the order of the cells
    // matters. If that cell is not a room, no base is placed.
    if (room == model().cells.front()) {
      builder().EmitRectangleCenterMarker(*room, defensePointMarkerName);
      builder().EmitRectangleCenterMarker(*room, RandomMapGenerationManager::Instance()->GetBaseLevelName());
    } else {
      builder().EmitRectangleCenterMarker(*room, enemySpawnCellMarkerName);
    }
  }
}

void MarkerEmitterCopyExistingMarker::Emit() {
  const auto isTarget = [this](const Marker& marker) { return marker.name == targetMarkerName; };
  for (const Marker& marker : builder().markers.Where(isTarget)) {
    // The copy keeps the place and transform of its source, but not its cell.
    builder().EmitMarker(newMarkerName, marker.transform, marker.gridPosition, Marker::kNoCell);
  }
}

void SurvivalDungeonBlockerCreator::EmitMarkers(LayoutBuilder& builder) {
  // Starts afresh, so that the list describes this emission alone.
  rectangles.clear();
  GridCellSize = builder.gridCellSize();
  const LayoutModel& model = *builder.model();
  PointSet visited, blocked;
  for (const Ref<LayoutCell>& cell : model.cells) {
    if (cell->cellType == LayoutCellType::Unknown) continue;
    for (GridPoint point : cell->bounds.OuterRing(distanceFromEdge)) {
      // Levelled, so that rings of cells at different heights meet in the same points of the sets.
      point.y = 0;
      // Neighbouring rings overlap. Adding to visited first ensures that a point is tried once,
      // whatever the outcome.
      if (!visited.Add(point) || blocked.Contains(point) || model.TypeAt(point) != LayoutCellType::Unknown) continue;
      // With a distance of 2, the point is expanded by 1 and its marker is scaled by 3.
      const CellRect patch = CellRect::OfPoint(point).Expanded(distanceFromEdge - 1);
      if (!TryClaim(patch, model, blocked)) continue;
      rectangles.Add(patch);
      const Placement transform{builder.WorldPosition(point), {}, Vec3::one * (distanceFromEdge + 1)};
      builder.EmitMarker(markerName, transform, point, Marker::kNoCell);
    }
  }
}

}  // namespace tide
