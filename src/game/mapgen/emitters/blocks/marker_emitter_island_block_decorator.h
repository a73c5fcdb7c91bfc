#pragma once

#include "game/mapgen/emitters/island_marker_emitter.h"

namespace tide {

/// Marks the water around the island, and cuts blocked areas into rectangles. It reads the markers before it.
class MarkerEmitterIslandBlockDecorator : public IslandMarkerEmitter {
  REFLECTED(MarkerEmitterIslandBlockDecorator, IslandMarkerEmitter)

 public:
  void EmitMarkers(LayoutBuilder& builder) override;
  /// Covers the points greedily, row by row. A rectangle may take in points that are not among them.
  static List<CellRect> SeparateToRectangles(const GroundPointSet& points, int maxSide);

  int maxBoxSideSpace = 0;
  std::string islandBlockMarkerName = "IslandBlock";
  std::string islandBorderMarkerName = "IslandBorder";
  std::string islandBorderDecoMarkerName = "IslandBorderDeco";
  std::string islandBlockSeparatedMarkerName = "Block";
  /// Treats the band of water as one more blocked area.
  bool createBlockAsBorder = false;
  /// The width of that band.
  int distanceToCover = 2;
  /// The rectangles of the last emission, by marker name.
  Map<std::string, List<CellRect>> debugMarkerDict;

 protected:
  void Emit() override;

 private:
  GroundPointSet PointsMarked(const std::string& markerName) const;
  GroundPointSet WaterBorder() const;
};

}  // namespace tide
