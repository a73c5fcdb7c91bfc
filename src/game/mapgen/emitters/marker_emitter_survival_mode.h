#pragma once

#include "game/mapgen/emitters/island_marker_emitter.h"

namespace tide {

struct SurvivalZoneData;

/// Places the start, the base and each zone's entities. A room's zone is its distance from the start room.
class MarkerEmitterSurvivalMode : public IslandMarkerEmitter {
  REFLECTED(MarkerEmitterSurvivalMode, IslandMarkerEmitter)

 public:
  std::string startPointMarkerName = "PlayerStartPoint";
  bool emitEntityPoint = false;
  std::string noEntityMarkerName = "NoEntityPoint";
  std::string entityMarkerName = "EntityPoint";
  /// The area that is kept clear in the start room, and in every other. A smaller room ends the zones' entities.
  GridPoint2 startCellNoResAreaSize;
  GridPoint2 noResAreaSize;
  /// Without it, only the start room has a depth.
  bool emitHalfwayCell = false;
  std::string halfwayMarkerName = "HalfwayCell";
  bool exceptDoorPoints = true;
  bool exceptPathPoints = true;
  Map<int, List<int>> depthCellDict;
  Map<int, int> cellDepthDict;

 protected:
  void Emit() override;

 private:
  PointSet ReservedPoints() const;
  void EmitDepthMarkers(const Ref<LayoutCell>& start);
  void EmitStartRoom(const LayoutCell& start, const PointSet& noResPoints) const;
  void EmitEntityAreaMarkers(const PointSet& noResPoints) const;
  void EmitEntityPointMarkersForCell(const LayoutCell& cell, const CellRect& baseBounds,
                                     const PointSet& noResPoints) const;
  void EmitEntityPointMarkersForZones(Map<int, PointSet> zoneEntityPoints) const;
  /// Chooses and marks the area that is kept clear.
  CellRect EmitNoResArea(const LayoutCell& cell, GridPoint2 noResSize) const;
  CellRect GetRandomNoResBounds(const LayoutCell& cell, GridPoint2 noResSize) const;
  PointSet GetEntityPointForCell(const LayoutCell& cell, const CellRect& noResBounds,
                                 const SurvivalZoneData& zone) const;
  /// Of the corridors that lead back towards the start.
  PointSet GetPathPoints(const LayoutCell& cell, int depth) const;
};

}  // namespace tide
