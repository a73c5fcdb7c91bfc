/*
 * Draws cell sizes from the settings and checks the values that could stall or break a build.
 */
#include "game/mapgen/layout/layout_config.h"

namespace tide {

REFLECT(LayoutConfig) {
  FIELD(Seed);
  FIELD(GridCellSize);
  FIELD(NumCells);
  FIELD(MinCellSize);
  FIELD(MaxCellSize);
  FIELD(RoomAreaThreshold);
  FIELD(RoomAspectDelta);
  FIELD(SpanningTreeLoopProbability);
  FIELD(NormalMean);
  FIELD(NormalStd);
  FIELD(CellDistributionWidth);
  FIELD(CellDistributionLength);
  FIELD(InitialRoomRadius);
  FIELD(CorridorPadding);
  FIELD(HeightVariationProbability);
}

int LayoutConfig::GetRandomRoomSize(LayoutRandom& random, int min, int max) const {
  // Shares of 0 or less are drawn again, but there is no upper limit: between 4 and 8, a share of
  // 0.5 gives 6 and 1.25 gives 9.
  float share = 0;
  while (share <= 0) share = random.NextGaussian(NormalMean, NormalStd);
  return RoundToInt(min + share * (max - min));
}

GridPoint LayoutConfig::GenerateCellSize(LayoutRandom& gaussian, LayoutRandom& uniform, int extra,
                                         int leastSide) const {
  const int base = GetRandomRoomSize(gaussian, MinCellSize + extra, MaxCellSize + extra);
  // With a delta of 0.3 the aspect runs from 0.7 to 1.3; a base of 6 and a draw of 0.75 give 1.15,
  // so the other side is 7.
  const float aspect = (2 * uniform.NextUniform() - 1) * RoomAspectDelta + 1;
  const int other = std::max(leastSide, RoundToInt(aspect * base));
  return uniform.Chance(0.5f) ? GridPoint{other, 0, base} : GridPoint{base, 0, other};
}

void LayoutConfig::CheckContent(ContentCheck& check) const {
  if (NormalMean + NormalStd <= 0) check.Fail("With this NormalMean and NormalStd, drawing a size may never end");
  // `ApplyBaseOffset` divides by each of these.
  if (GridCellSize.x <= 0 || GridCellSize.y <= 0 || GridCellSize.z <= 0) check.Fail("GridCellSize must be above 0");
}

}  // namespace tide
