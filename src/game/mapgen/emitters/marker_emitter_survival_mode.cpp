/*
 * Lays out a survival map from its start room outwards. Emit picks the start, resets the two depth
 * tables, gathers the reserved points and then lets EmitDepthMarkers fill the tables, which the
 * entity steps read afterwards. The start room is handled by itself, while the other rooms are
 * reached through their depth, whose zone data decides whether rooms get their own entities or
 * pool their points. In both cases a point set is built from room, padding and corridors, reduced
 * by the reserved points, and used up by the entity settings.
 */
#include "game/mapgen/emitters/marker_emitter_survival_mode.h"

#include "game/mapgen/layout/room_graph.h"
#include "game/mapgen/random_map_generation_manager.h"

namespace tide {

REFLECT(MarkerEmitterSurvivalMode) {
  FIELD(startPointMarkerName);
  FIELD(emitEntityPoint);
  FIELD(noEntityMarkerName);
  FIELD(entityMarkerName);
  FIELD(startCellNoResAreaSize);
  FIELD(noResAreaSize);
  FIELD(emitHalfwayCell);
  FIELD(halfwayMarkerName);
  FIELD(exceptDoorPoints);
  FIELD(exceptPathPoints);
}

namespace {

RandomMapGenerationManager& Manager() { return *RandomMapGenerationManager::Instance(); }

}  // namespace

void MarkerEmitterSurvivalMode::Emit() {
  if (model().cells.empty()) return;
  const int startId = builder().startCellId;
  // An id of -1 means that no start was chosen, and the first cell takes its place.
  const Ref<LayoutCell> start = startId == -1 ? model().cells.front() : model().GetCell(startId);
  depthCellDict.clear();
  // The start gets depth 0 here but is left out of depthCellDict, so the zone loops do not visit
  // it a second time.
  cellDepthDict = {{start->id, 0}};

  const PointSet reserved = ReservedPoints();
  // Has to come before the entity steps: without it depthCellDict stays empty, and
  // EmitEntityAreaMarkers finds no rooms.
  if (emitHalfwayCell) EmitDepthMarkers(start);
  if (emitEntityPoint) {
    EmitStartRoom(*start, reserved);
    EmitEntityAreaMarkers(reserved);
  }
  builder().EmitMarkerInHash(reserved, "TEST");
}

PointSet MarkerEmitterSurvivalMode::ReservedPoints() const {
  PointSet reserved;
  if (exceptDoorPoints) {
    for (const LayoutDoor& door : model().doors) {
      for (GridPoint tile : door.adjacentTiles) {
        reserved.Add(tile);
        // Reserves the neighbours as well, which keeps entities from standing right beside a door
        // tile.
        for (GridPoint side : kGridSides) reserved.Add(tile + side);
      }
    }
  }
  if (exceptPathPoints) reserved.AddRange(builder().connectionPathPoints);
  return reserved;
}

void MarkerEmitterSurvivalMode::EmitDepthMarkers(const Ref<LayoutCell>& start) {
  const List<LayoutCells> layers = RoomGraph::RoomsByDistance(model(), start);
  // The index of a layer is its distance from the start, and so also the zone number that the
  // manager is asked for.
  for (int depth = 0; depth < layers.count(); ++depth) {
    const LayoutCells& rooms = layers[depth];
    for (const Ref<LayoutCell>& room : rooms) {
      if (room == start) continue;
      cellDepthDict[room->id] = depth;
      depthCellDict[depth].Add(room->id);
      // With the default name, a room at depth 2 gets "HalfwayCell_2" over its area and
      // "HalfwayCenter"-style naming with the depth last, "HalfwayCellCenter_2", in its middle.
      builder().EmitRectangleMarker(*room, fmt::format("{}_{}", halfwayMarkerName, depth));
      builder().EmitRectangleCenterMarker(*room, fmt::format("{}Center_{}", halfwayMarkerName, depth));
    }
    // A layer of one room is taken as it is, without asking the random generator. The start's own
    // layer also gets a location, since the skip above covers just the markers.
    const Ref<LayoutCell> located = rooms.count() == 1 ? rooms.front() : builder().GetRandom().Pick(rooms);
    Manager().SetMapLocationPosition(depth, located->bounds);
  }
}

void MarkerEmitterSurvivalMode::EmitStartRoom(const LayoutCell& start, const PointSet& noResPoints) const {
  const CellRect area = EmitNoResArea(start, startCellNoResAreaSize);
  GridPoint point = area.Center();
  // Shifts the point one back for an even width above 3: a width of 4 moves it by -1, while 5
  // moves it by 0, and widths up to 3 leave it in place.
  if (area.Width() > 3) point.x += area.Width() % 2 - 1;
  builder().EmitMarkerCenterPivot(startPointMarkerName, point, start.id);
  builder().EmitMarkerCenterPivot(Manager().GetBaseLevelName(), point, start.id);
  // Passes on the same area that was just marked, so that the room's entities are kept off the
  // base and not off a second random area.
  EmitEntityPointMarkersForCell(start, area, noResPoints);
}

void MarkerEmitterSurvivalMode::EmitEntityAreaMarkers(const PointSet& noResPoints) const {
  List<int> roomIds, sharedDepths;
  for (const auto& [depth, ids] : depthCellDict) {
    const SurvivalZoneData* zone = Manager().GetZoneData(depth);
    if (!zone) continue;
    // Repeat takes all rooms of the depth and OneOnly draws a single one. Share puts the depth
    // aside, because its rooms must be pooled before any entity is drawn.
    if (zone->mode == EntityAssignMode::Repeat) roomIds.AddRange(ids);
    if (zone->mode == EntityAssignMode::OneOnly) roomIds.Add(builder().GetRandom().Pick(ids));
    if (zone->mode == EntityAssignMode::Share) sharedDepths.Add(depth);
  }

  for (int id : roomIds) {
    const LayoutCell& room = *model().GetCell(id);
    if (room.bounds.Width() < noResAreaSize.x || room.bounds.Length() < noResAreaSize.y) return;
    EmitEntityPointMarkersForCell(room, EmitNoResArea(room, noResAreaSize), noResPoints);
  }

  Map<int, PointSet> zonePoints;
  for (int depth : sharedDepths) {
    const SurvivalZoneData& zone = *Manager().GetZoneData(depth);
    PointSet& points = zonePoints[depth];
    for (int id : depthCellDict.At(depth)) {
      const LayoutCell& room = *model().GetCell(id);
      // Rooms of one depth add to the same set, so a point that two of them contribute counts
      // once.
      points.AddRange(GetEntityPointForCell(room, EmitNoResArea(room, noResAreaSize), zone));
      if (zone.includePathPoints) points.AddRange(GetPathPoints(room, depth));
    }
    // Comes after the pooling, so that no room's corridor or padding can bring a reserved point
    // back.
    points.RemoveRange(noResPoints);
  }
  EmitEntityPointMarkersForZones(std::move(zonePoints));
}

void MarkerEmitterSurvivalMode::EmitEntityPointMarkersForCell(const LayoutCell& cell, const CellRect& baseBounds,
                                                              const PointSet& noResPoints) const {
  // The cell must already have a depth. The start has one from Emit, and the other callers take
  // their ids from depthCellDict, which is filled together with this table.
  const int depth = cellDepthDict.At(cell.id);
  const SurvivalZoneData* zone = Manager().GetZoneData(depth);
  if (!zone) return;
  PointSet points = GetEntityPointForCell(cell, baseBounds, *zone);
  if (zone->includePathPoints) points.AddRange(GetPathPoints(cell, depth));
  points.RemoveRange(noResPoints);
  for (const MarkerPointData& setting : Manager().GetEntityMarkers(depth, builder().GetRandom())) {
    EmitEntityMarkers(points, setting, cell.id);
  }
  // Marks what the settings have left over. The pooled zones have no such step.
  builder().EmitMarkerInHash(points, entityMarkerName, cell.id);
}

// Owns its map, since the draws eat into the sets. The caller moves it in.
void MarkerEmitterSurvivalMode::EmitEntityPointMarkersForZones(Map<int, PointSet> zoneEntityPoints) const {
  for (auto& [depth, points] : zoneEntityPoints) {
    const auto report = [&] { Log::Info("EmitEntityPointMarkersForZones:{} count:{}", depth, points.count()); };
    report();
    for (const MarkerPointData& setting : Manager().GetEntityMarkers(depth, builder().GetRandom())) {
      report();
      // Passes the depth where the single-room path passes a cell id, as the pooled points belong
      // to several rooms.
      EmitEntityMarkers(points, setting, depth);
    }
  }
}

CellRect MarkerEmitterSurvivalMode::EmitNoResArea(const LayoutCell& cell, GridPoint2 noResSize) const {
  const CellRect area = GetRandomNoResBounds(cell, noResSize);
  builder().EmitRectangleMarker(area, noEntityMarkerName, cell.id);
  return area;
}

CellRect MarkerEmitterSurvivalMode::GetRandomNoResBounds(const LayoutCell& cell, GridPoint2 noResSize) const {
  return {RandomLocationIn(cell, noResSize), {noResSize.x, cell.bounds.location.y, noResSize.y}};
}

PointSet MarkerEmitterSurvivalMode::GetEntityPointForCell(const LayoutCell& cell, const CellRect& noResBounds,
                                                          const SurvivalZoneData& zone) const {
  PointSet points(cell.bounds.Points());
  // Without baseArea the area is still marked by EmitNoResArea, but its points stay open to
  // entities.
  if (zone.baseArea) points.RemoveRange(noResBounds.Points());
  if (zone.includePaddingPoints) AddPaddingPoints(cell, points);
  return points;
}

PointSet MarkerEmitterSurvivalMode::GetPathPoints(const LayoutCell& cell, int depth) const {
  PointSet points;
  for (int roomId : cell.connectedRooms) {
    // For a room at depth 2, a neighbour at depth 1 passes and one at 2 or 3 does not, so a
    // corridor counts for its farther room. A neighbour without a recorded depth falls back to the
    // same depth and is skipped.
    if (cellDepthDict.Get(roomId, depth) >= depth) continue;
    for (int id : builder().GetPathCorridorCellIds(cell.id, roomId)) {
      const Ref<LayoutCell> corridor = model().GetCell(id);
      if (corridor && IsFloor(corridor->cellType) && !corridor->IsRoom()) points.AddRange(corridor->bounds.Points());
    }
  }
  return points;
}

}  // namespace tide
