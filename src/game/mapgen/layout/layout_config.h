#pragma once

#include "game/mapgen/layout/layout_cell.h"
#include "game/mapgen/layout/layout_random.h"

namespace tide {

/// The settings of a grid layout. Sizes are in grid cells.
class LayoutConfig : public Component {
  REFLECTED(LayoutConfig, Component)

 public:
  int GetRandomRoomSize(LayoutRandom& random, int min, int max) const;
  GridPoint GenerateCellSize(LayoutRandom& random) const { return GenerateCellSize(random, random); }
  /// The first side comes from `gaussian`; the aspect and the turn come from `uniform`.
  GridPoint GenerateCellSize(LayoutRandom& gaussian, LayoutRandom& uniform, int extra = 0,
                             int leastSide = kMinInt) const;

  uint32_t Seed = 0;
  /// In the world; y is one step of height.
  Vec3 GridCellSize{3, 1, 3};
  int NumCells = 10;
  int MinCellSize = 4;
  int MaxCellSize = 8;
  /// Cells of a smaller area are no rooms.
  int RoomAreaThreshold = 16;
  float RoomAspectDelta = 0.3f;
  float SpanningTreeLoopProbability = 0.15f;
  /// Of where a side lies between the least and the greatest size, as a share.
  float NormalMean = 0.5f;
  float NormalStd = 0.25f;
  int CellDistributionWidth = 20;
  int CellDistributionLength = 20;
  /// The separation layout starts with its cells this near to the origin.
  int InitialRoomRadius = 8;
  /// The lanes on each side of a corridor's middle one.
  int CorridorPadding = 0;
  /// The chance that a room lies a step above or below its surroundings.
  float HeightVariationProbability = 0;

  void CheckContent(ContentCheck& check) const override;
};

}  // namespace tide
