#pragma once

#include "game/mapgen/emitters/island_marker_emitter.h"

namespace tide {

/// Marks the middle of every cell.
class MarkerEmitterCellCenter : public IslandMarkerEmitter {
  REFLECTED(MarkerEmitterCellCenter, IslandMarkerEmitter)

 public:
  std::string cellCenterName = "CellCenter";

 protected:
  void Emit() override;
};

/// One marker for each cell of floor, scaled to that cell.
class MarkerEmitterFloorCell : public IslandMarkerEmitter {
  REFLECTED(MarkerEmitterFloorCell, IslandMarkerEmitter)

 public:
  std::string cellCenterName = "FloorCell";

 protected:
  void Emit() override;
};

/// Fills each region with markers of its name, and marks its middle.
class MarkerEmitterUserDefinedPlatformVolume : public IslandMarkerEmitter {
  REFLECTED(MarkerEmitterUserDefinedPlatformVolume, IslandMarkerEmitter)

 public:
  std::string cellCenterName = "CellCenter";

 protected:
  void Emit() override;
};

/// Marks the two rooms that lie furthest apart.
class MarkerEmitterStartEndCell : public IslandMarkerEmitter {
  REFLECTED(MarkerEmitterStartEndCell, IslandMarkerEmitter)

 protected:
  void Emit() override;
};

/// On a defence map, puts the base in the central room and a spawn point in each of the others.
class MarkerEmitterDefenseMode : public IslandMarkerEmitter {
  REFLECTED(MarkerEmitterDefenseMode, IslandMarkerEmitter)

 public:
  std::string defensePointMarkerName = "PlayerDefensePoint";
  std::string enemySpawnCellMarkerName = "EnemySpawnPoint";

 protected:
  void Emit() override;
};

/// Repeats the markers of one name under another.
class MarkerEmitterCopyExistingMarker : public IslandMarkerEmitter {
  REFLECTED(MarkerEmitterCopyExistingMarker, IslandMarkerEmitter)

 public:
  std::string targetMarkerName = "Target";
  std::string newMarkerName = "New";

 protected:
  void Emit() override;
};

/// The same, under the name that town themes use.
class MarkerEmitterCityRoad : public MarkerEmitterCopyExistingMarker {
  REFLECTED(MarkerEmitterCityRoad, MarkerEmitterCopyExistingMarker)
};

/// Rings the layout with markers for blockers, on open ground.
class SurvivalDungeonBlockerCreator : public MarkerEmitter {
  REFLECTED(SurvivalDungeonBlockerCreator, MarkerEmitter)

 public:
  void EmitMarkers(LayoutBuilder& builder) override;

  /// The patches that the last emission's blockers cover.
  List<CellRect> rectangles;
  Vec3 GridCellSize;
  int distanceFromEdge = 2;
  std::string markerName = "EmtpySpaceDecoration";
};

}  // namespace tide
