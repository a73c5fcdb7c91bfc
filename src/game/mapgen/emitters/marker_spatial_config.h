#pragma once

#include "game/mapgen/layout/layout_model.h"

namespace tide {

/// The codes of a point and its eight neighbours, row by row from (-1, -1) to (1, 1): 0 anything, 1 not walled off
/// from the middle, 2 walled off and not in the point set, 3 in the set, 4 not in the set.
using NeighborPattern = std::array<int, 9>;

struct MarkerSpatialConfig {
  std::string MarkerName;
  NeighborPattern NeighborConfig{};
  /// The yaw of the markers that are placed for it, in degrees.
  int RotationOffsetZ = 0;
  bool StopOnFound = true;
};

/// Finds the first of its patterns that fits a point.
class MarkerSpatialConfigUtility {
 public:
  /// With `rotateFit`, its three other quarter turns follow it.
  void RegisterConfig(const std::string& MarkerName, NeighborPattern NeighborConfig, bool StopOnFound = true,
                      int RotationOffsetZ = 0, bool rotateFit = true);
  /// Each as it stands, without its turns.
  static MarkerSpatialConfigUtility Unturned(List<MarkerSpatialConfig> configs);
  static NeighborPattern Rotate90(const NeighborPattern& NeighborConfig);

  /// None if no pattern fits. Without a model, no pattern that asks about walls does.
  const MarkerSpatialConfig* FindMatchedConfig(const PointSet& rectPoints, GridPoint point) const;
  const MarkerSpatialConfig* FindMatchedConfig(const LayoutModel* model, const PointSet& rectPoints,
                                               GridPoint point) const;
  static bool ConfigMatches(const LayoutModel* model, GridPoint point, const PointSet& rectPoints,
                            const MarkerSpatialConfig& config);
  /// One is a room, and the other a corridor or its padding.
  static bool IsRoomCorridor(LayoutCellType a, LayoutCellType b);

  const List<MarkerSpatialConfig>& Configs() const { return configs_; }

 private:
  List<MarkerSpatialConfig> configs_;
};

}  // namespace tide
