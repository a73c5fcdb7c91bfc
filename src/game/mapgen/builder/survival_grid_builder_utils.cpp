/*
 * Looks up the neighbours of grid points and grows random patches from them. It keeps no state
 * between calls: the sets, the model and the generator all come from the caller.
 */
#include "game/mapgen/builder/survival_grid_builder_utils.h"

#include "game/mapgen/layout/layout_builder.h"

namespace tide {

namespace SurvivalGridBuilderUtils {

Map<LayoutCellType, int> GetNeighborPointCellType(const LayoutModel& model, GridPoint point) {
  Map<LayoutCellType, int> counts;
  for (GridPoint neighbor : CellRect::OfPoint(point).OuterRing(1)) ++counts[model.TypeAt(neighbor)];
  return counts;
}

List<GridPoint2> GetNeighborPoints(GridPoint2 point) {
  return {{point.x - 1, point.y}, {point.x + 1, point.y}, {point.x, point.y + 1}, {point.x, point.y - 1}};
}

List<GridPoint2> GetNeighborPoints(GridPoint2 point, const GroundPointSet& filterList) {
  List<GridPoint2> neighbors;
  for (GridPoint side : {kGridForward, kGridBack, kGridLeft, kGridRight}) {
    if (filterList.Contains(point + GroundOf(side))) neighbors.Add(point + GroundOf(side));
  }
  return neighbors;
}

List<GridPoint> GetNeighborPoints(GridPoint point, const PointSet& filterList) {
  List<GridPoint> neighbors;
  for (GridPoint side : kGridSides) {
    if (filterList.Contains(point + side)) neighbors.Add(point + side);
  }
  return neighbors;
}

// Stays at one point until its free neighbours are used up, and only then moves to a random open
// one, which keeps patches compact. For a `count` of 6 in a wide area, the start and its four
// neighbours make 5, and one of those neighbours adds the sixth. The patch stays smaller if the
// connected points run out.
List<GridPoint> GetConnectedPoints(GridPoint startPoint, int count, const PointSet& filterList, LayoutRandom& random) {
  List<GridPoint> patch{startPoint}, open{startPoint};
  GridPoint current = startPoint;
  while (patch.count() < count && !open.empty()) {
    const List<GridPoint> free =
        GetNeighborPoints(current, filterList).Where([&](GridPoint point) { return !patch.Contains(point); });
    if (!free.empty()) {
      patch.Add(random.Pick(free));
      open.Add(patch.back());
    } else {
      open.Remove(current);
      if (!open.empty()) current = random.Pick(open);
    }
  }
  return patch;
}

}  // namespace SurvivalGridBuilderUtils

}  // namespace tide
