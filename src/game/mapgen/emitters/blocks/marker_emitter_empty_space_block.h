#pragma once

#include "game/mapgen/emitters/island_marker_emitter.h"
#include "game/mapgen/emitters/marker_spatial_config.h"

namespace tide {

/// Fills the ground around the floor: view blockers where scenery would hide the floor, path blockers elsewhere, and
/// those cut into small blocks. What a themed block becomes is up to a subclass.
class MarkerEmitterEmptySpaceBlock : public IslandMarkerEmitter {
  REFLECTED(MarkerEmitterEmptySpaceBlock, IslandMarkerEmitter)

 public:
  /// How far from the floor it looks, and the most layers that a block has.
  int maxDepth = 3;
  /// The longest side of a block along the floor.
  int maxWidth = 4;
  int maxLength = 3;
  std::string pathBlockMarkerName = "PATH_BLOCK";
  std::string viewBlockMarkerName = "VIEW_BLOCK";
  std::string blockMarkerName = "BLOCK";

 protected:
  struct Space {
    PointSet block, view;
  };

  void Emit() override;
  /// Builds the patterns, then sorts and marks the points around the floor.
  Space MarkEmptySpace();
  /// Grows blocks outwards from every view point and from every side of a floor cell.
  void EmitSideBlocks(Space& space, bool randomTheme);
  virtual void EmitSideBlockMarker(PointSet& freePoints, PointSet& visited, GridPoint startP, GridPoint endP,
                                   GridPoint dir, bool randomTheme);
  /// One marker for the rectangle around the points.
  void EmitMarkeBlockRect(const PointSet& rectPoints, const std::string& markerName) const;
  /// May take the points that it has dressed out of `rectPoints`.
  virtual void EmitMarkeBlockRect(PointSet& rectPoints, bool randomTheme) {}
  /// Marks the points without a side neighbour as blocks of their own, and removes them.
  void EmitIsolatedPoints(PointSet& points, const std::string& markerName) const;

  /// The unvisited runs of the line that are not floor.
  List<List<GridPoint>> FilterOccupiedPoints(const List<GridPoint>& sidePoints, const PointSet& visited) const;
  static List<GridPoint> GetPointsListFromMinMax(GridPoint startP, GridPoint endP);
  /// Takes two or more whole layers along `dir` out of the free points, or else nothing.
  PointSet CreateBlockRect(PointSet& freePoints, GridPoint pointS, GridPoint pointE, GridPoint dir) const;

  MarkerSpatialConfigUtility cornerConfig;

 private:
  void InitializeCornerConfig();
  void InitializeViewBlockConfigs();
  void InitializeSingleLineConfigs();
  bool IsViewBlock(GridPoint point) const;
  /// The first isolated point, or nothing.
  PointSet SeparatConnectedLine(const PointSet& points) const;

  MarkerSpatialConfigUtility viewBlockConfig;
  MarkerSpatialConfigUtility singleLineConfig;
};

}  // namespace tide
