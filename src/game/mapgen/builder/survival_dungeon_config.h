#pragma once

#include "game/mapgen/layout/layout_config.h"

namespace tide {

ENUM(CellGenerateMode, FastDistribution, Separation, Defense);

/// The settings of an island's layout.
class SurvivalDungeonConfig : public LayoutConfig {
  REFLECTED(SurvivalDungeonConfig, LayoutConfig)

 public:
  CellGenerateMode GenerateMode() const { return generateMode; }
  GridPoint GenerateDefenseCellSize(LayoutRandom& random) const;
  GridPoint GenerateSpawnCellSize(LayoutRandom& random) const;
  /// Whether any of the cells intersects `bounds`.
  static bool CellBoundsContainsPoint(const CellRect& bounds, const LayoutCells& cells);
  /// Where a cell of the size of `newBounds` could stand, trying one place on each side of `centerBounds`.
  List<GridPoint> GetFasibleNeighborCellCenters(const CellRect& newBounds, const CellRect& centerBounds,
                                                const LayoutCells& cells, LayoutRandom& random) const;

  CellGenerateMode generateMode = CellGenerateMode::Separation;
  bool randomRotateLayout = false;
  bool randomFlipXLayout = false;
  bool randomFlipYLayout = false;
  bool countMaxRoomDepth = false;
  int maxRoomDepth = 3;
  /// The gap between a defence cell and its parent. The greatest is also the clearance of the distribution.
  int minCellPathLength = 0;
  int maxCellPathLength = 0;
  bool ignoreNumCell = true;
  int DefenseCellSizeExtra = 2;
  int SpawnCellSizeExtra = 2;
  bool autoBuildCell = false;
  bool autoConnectCorridors = false;
  /// Chains the rooms by id, in place of a triangulation.
  bool manuallyOrderConnection = false;
  bool addCellPadding = true;
  bool addRoomPadding = false;
  bool addCorridorPadding = false;
  bool addBlockPadding = false;
  /// How much the padding's corners are rounded, and its width in rings.
  float paddingShift = 0.25f;
  int paddingStep = 2;
  bool keepCellSpearated = false;
};

}  // namespace tide
