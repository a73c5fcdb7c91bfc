/*
 * Divides every room and corridor into an optional area without entities and the points where
 * entities may stand. Emit settles the start room and the region manager, then rebuilds the cached
 * entity names and replace points, and walks the cells last, since that walk reads what was
 * gathered before. For a cell, one point set is narrowed step by step, drawn from by the settings
 * in turn, and what is left is marked as plain entity points.
 */
#include "game/mapgen/emitters/marker_emitter_entity_point.h"

#include "game/mapgen/regions/survival_map_region_manager.h"

namespace tide {

REFLECT(MarkerEmitterEntityPoint) {
  FIELD(entityGraph);
  FIELD(emitEntityPoint);
  FIELD(entityMarkerName);
  FIELD(emitNoEntityPoint);
  FIELD(noEntityMarkerName);
  FIELD(noEntityAreaSize);
  FIELD(noEntityAreaInCorridor);
  FIELD(startRoomVolume);
  FIELD(startCellId);
}

void MarkerEmitterEntityPoint::Emit() {
  if (!startRoomVolume) FindStartRoom();
  survivalMapRegionManager_ = builder().GetComponent<SurvivalMapRegionManager>();
  if (!survivalMapRegionManager_) return;
  ReloadEntityMarkers();
  // Must follow ReloadEntityMarkers, because an empty list of names makes it collect nothing.
  ReloadMarkerReplacePoints(builder().gridCellSize());
  if (startRoomVolume) {
    // A region on the volume overrides startCellId. Without one, the configured id stands.
    if (const auto region = startRoomVolume->GetComponent<SurvivalMapRegion>()) startCellId = region->CellId();
  }
  EmitEntityAreaMarkers();
}

void MarkerEmitterEntityPoint::FindStartRoom() {
  if (const Handle<SceneObject> room = FindObject("StarRoom")) startRoomVolume = room->GetComponent<PlatformVolume>();
}

void MarkerEmitterEntityPoint::ReloadEntityMarkers() {
  entityMarkers_ = entityGraph ? entityGraph->markers.Keys() : List<std::string>();
}

void MarkerEmitterEntityPoint::ReloadMarkerReplacePoints(Vec3 gridToMeshScale) {
  // Emptied before the early return, so that points from an earlier emission cannot linger.
  markerReplacePoints_ = {};
  if (entityMarkers_.empty()) return;
  for (const Handle<MarkerReplaceVolume>& volume : FindComponents<MarkerReplaceVolume>()) {
    if (!volume->replacements.empty()) markerReplacePoints_.AddRange(volume->GridBounds(gridToMeshScale).Points());
  }
}

void MarkerEmitterEntityPoint::EmitEntityAreaMarkers() const {
  for (const Ref<LayoutCell>& cell : model().cells) {
    if (!IsRoomOrCorridor(cell->cellType)) continue;
    EmitEntityPointForCell(*cell, cell->id == startCellId ? cell->bounds.Center() - Halved(OnGround(noEntityAreaSize))
                                                          : RandomLocationIn(*cell, noEntityAreaSize));
  }
}

void MarkerEmitterEntityPoint::EmitEntityPointForCell(const LayoutCell& cell, GridPoint noResLocation) const {
  PointSet points(cell.bounds.Points());
  // A cell too small for the area gets no reserved rectangle, but it still receives entity points.
  const bool hasSpace = cell.bounds.Width() >= noEntityAreaSize.x && cell.bounds.Length() >= noEntityAreaSize.y;
  if (emitNoEntityPoint && (cell.IsRoom() || noEntityAreaInCorridor) && hasSpace) {
    const CellRect reserved{noResLocation, {noEntityAreaSize.x, 1, noEntityAreaSize.y}};
    points.RemoveRange(reserved.Points());
    builder().EmitRectangleMarker(reserved, noEntityMarkerName, cell.id);
  }
  AddPaddingPoints(cell, points);
  // Runs after the padding is added, so that replace volumes clear padding points too.
  points.RemoveRange(markerReplacePoints_);

  if (!emitEntityPoint) return;
  for (const MarkerPointData& setting : GetEntityMarkers(cell.id)) EmitEntityMarkers(points, setting, Marker::kNoCell);
  builder().EmitMarkerInHash(points, entityMarkerName, cell.id);
}

const List<MarkerPointData>& MarkerEmitterEntityPoint::GetEntityMarkers(int cellId) const {
  // Relies on the manager being set: Emit returns early without one, before any cell is visited.
  const Handle<SurvivalMapRegion> region = survivalMapRegionManager_->GetRegion(cellId);
  return region ? region->GetEntitySettingDict() : survivalMapRegionManager_->GetGlobalEntitySetting();
}

}  // namespace tide
