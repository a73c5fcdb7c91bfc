#pragma once

#include "game/mapgen/emitters/island_marker_emitter.h"
#include "game/mapgen/layout/theme_graph.h"

namespace tide {

class SurvivalMapRegionManager;

/// Places entities by the settings of each cell's region, or else by the global ones.
class MarkerEmitterEntityPoint : public IslandMarkerEmitter {
  REFLECTED(MarkerEmitterEntityPoint, IslandMarkerEmitter)

 public:
  /// Its captions are the entity markers.
  Ref<ThemeGraph> entityGraph;
  bool emitEntityPoint = false;
  std::string entityMarkerName = "EntityPoint";
  bool emitNoEntityPoint = false;
  std::string noEntityMarkerName = "NoEntityPoint";
  /// The area that is kept clear: in the middle of the start room, and anywhere in the others.
  GridPoint2 noEntityAreaSize;
  bool noEntityAreaInCorridor = false;
  /// Unless set, that of the object named "StarRoom".
  Handle<PlatformVolume> startRoomVolume;
  int startCellId = -1;

 protected:
  void Emit() override;

 private:
  void FindStartRoom();
  void ReloadEntityMarkers();
  void ReloadMarkerReplacePoints(Vec3 gridToMeshScale);
  void EmitEntityAreaMarkers() const;
  void EmitEntityPointForCell(const LayoutCell& cell, GridPoint noResLocation) const;
  const List<MarkerPointData>& GetEntityMarkers(int cellId) const;

  List<std::string> entityMarkers_;
  PointSet markerReplacePoints_;
  Handle<SurvivalMapRegionManager> survivalMapRegionManager_;
};

}  // namespace tide
