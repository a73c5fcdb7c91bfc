/*
 * Turns the finished model into named markers at world positions. Floor tiles give ground and side
 * markers, stairs follow, then duplicates are dropped and volumes rename what lies within them.
 * The list begins with the layout's own markers, and their count lets a repeated emission start
 * again from there.
 */
#include <set>

#include "game/mapgen/layout/layout_builder.h"

namespace tide {

Vec3 LayoutBuilder::WorldPosition(GridPoint point, Vec3 offset) const {
  // The offset is in grid cells: with cells of 3 by 1 by 3, the point (2, 0, 1) has its centre at
  // (7.5, 0, 4.5).
  return (ToVec3(point) + offset) * gridCellSize();
}

void LayoutBuilder::EmitMarker(std::string name, const Placement& transform, GridPoint point, int cellId,
                               Ref<MarkerMetadata> metadata) {
  markers.Add({std::move(name), transform, point, cellId, std::move(metadata)});
}

void LayoutBuilder::EmitMarkers() {
  // The count is unset after `BeginLayout`, so the first emission takes all markers present as the
  // layout's own.
  if (!layoutMarkerCount_) layoutMarkerCount_ = markers.count();
  markers.resize(*layoutMarkerCount_);

  for (const Ref<LayoutCell>& cell : model_->cells) {
    if (!IsFloor(cell->cellType)) continue;
    for (GridPoint point : cell->bounds.Points()) {
      EmitMarker(Marker::kGround, {WorldPosition(point)}, point, cell->id);
      for (GridPoint side : kGridSides) EmitSideMarker(*cell, point, side);
    }
  }
  for (const auto& [cellId, stairs] : model_->stairs) {
    for (const LayoutStair& stair : stairs) {
      // Flattened, so that the stair turns towards its top without tilting.
      const Quat upwards = Quat::LookRotation(ToVec3(stair.top - stair.foot).WithY(0));
      EmitMarker("Stair", {WorldPosition(stair.foot), upwards}, stair.foot, cellId);
    }
  }
  RemoveOverlappingMarkers();
  // Renaming comes last because the count is found by the ground marker's name.
  ApplyMarkerReplacements();
}

void LayoutBuilder::EmitSideMarker(const LayoutCell& cell, GridPoint point, GridPoint side) {
  const GridCellInfo beyond = model_->Lookup(point + side);
  // Where a corridor meets a room, only the room's side emits. Two adjoining rooms both do, and at
  // equal height their walls coincide: x = 3 going right and x = 4 going left both give 4, so one
  // is dropped later.
  if (beyond.cellId == cell.id || (!cell.IsRoom() && IsFloor(beyond.cellType))) return;
  const bool isDoor = beyond.containsDoor && model_->Lookup(point).containsDoor;
  const char* name = !cell.IsRoom() ? "Fence" : isDoor ? "Door" : "Wall";
  const Vec3 outwards = ToVec3(side);
  EmitMarker(name, {WorldPosition(point, kCenterPivot + outwards / 2), Quat::LookRotation(outwards)}, point, cell.id);
}

void LayoutBuilder::RemoveOverlappingMarkers() {
  std::set<std::tuple<float, float, float, std::string>> seen;
  List<Marker> kept;
  for (Marker& marker : markers) {
    const Vec3 at = marker.transform.position;
    // Positions must match exactly. The first marker wins, which favours the layout's own.
    if (seen.emplace(at.x, at.y, at.z, marker.name).second) kept.Add(std::move(marker));
  }
  *layoutMarkerCount_ = kept.FindIndex([](const Marker& marker) { return marker.name == Marker::kGround; });
  if (*layoutMarkerCount_ < 0) layoutMarkerCount_ = kept.count();
  markers = std::move(kept);
}

void LayoutBuilder::ApplyMarkerReplacements() {
  for (const Handle<MarkerReplaceVolume>& volume : BoundVolumes<MarkerReplaceVolume>()) {
    const CellRect area = volume->GridBounds(gridCellSize());
    for (Marker& marker : markers) {
      // Each volume sees the names left by the one before it. Height is ignored.
      if (area.Contains(marker.gridPosition)) marker.name = volume->replacements.Get(marker.name, marker.name);
    }
  }
}

}  // namespace tide
