#pragma once

#include "game/mapgen/emitters/island_marker_emitter.h"
#include "game/mapgen/emitters/marker_spatial_config.h"

namespace tide {

/// What the emitters that mark the rims of the floor share.
class RimMarkerEmitter : public IslandMarkerEmitter {
  REFLECTED(RimMarkerEmitter, IslandMarkerEmitter)

 protected:
  void OnUnsupportedBuilder(const LayoutBuilder& builder) const override;
  /// Whether any of the eight points around it is of one of the types.
  bool Touches(GridPoint point, const List<LayoutCellType>& types) const;
};

/// Road pieces along the borders of floor cells and paths, and a kerb that steps inwards at random.
class MarkerEmitterCombinedCellEdge : public RimMarkerEmitter {
  REFLECTED(MarkerEmitterCombinedCellEdge, RimMarkerEmitter)

 public:
  /// What is no road. Padding, blocks and open ground always count.
  Set<LayoutCellType> edgeType;
  float shiftProbability = 0.5f;
  int shiftValue = 1;

 protected:
  void Emit() override;

 private:
  void EmitMarkeEdgePoints(const LayoutCell& cell) const;
  bool IsEdgePoint(GridPoint point) const { return Touches(point, edgeType.ToList()); }
  void EmitForPoint(GridPoint point) const;
};

/// Three ragged bands along the rim of the whole floor.
class MarkerEmitterTerrainEdge : public RimMarkerEmitter {
  REFLECTED(MarkerEmitterTerrainEdge, RimMarkerEmitter)

 public:
  /// The share of a band that is moved outwards.
  float shiftProbability = 0.5f;
  int shiftValue = 1;

 protected:
  void Emit() override;

 private:
  void InitializeCornerConfig();
  bool IsEdgePoint(GridPoint point, const PointSet& points) const;
  /// Removes a random share of the band, and answers it.
  List<GridPoint> Thin(PointSet& band) const;

  MarkerSpatialConfigUtility cornerConfig;
};

/// Marks the border points that touch cells of the listed types, even while it is disabled.
class MarkerEmitterEdge : public RimMarkerEmitter {
  REFLECTED(MarkerEmitterEdge, RimMarkerEmitter)

 public:
  void EmitMarkers(LayoutBuilder& builder) override { EmitFor(builder); }

  List<LayoutCellType> edgeTypeList;

 protected:
  void Emit() override;

 private:
  void EmitMarkeEdgePoints(const LayoutCell& cell) const;
};

/// Marks the border points whose surroundings fit one of the chosen patterns.
class MarkerEmitterCityViewBlock : public RimMarkerEmitter {
  REFLECTED(MarkerEmitterCityViewBlock, RimMarkerEmitter)

 public:
  std::string viewBlockName = "ViewBlock";
  /// The names of the patterns in use, such as "Corner_N".
  List<std::string> dirFliter;

 protected:
  void Emit() override;

 private:
  void EmitForPoint(GridPoint point) const;
};

}  // namespace tide
