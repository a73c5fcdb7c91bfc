#pragma once

#include "game/mapgen/layout/layout_model.h"

namespace tide {

/// Neighbours and connected groups of grid points.
namespace SurvivalGridBuilderUtils {

/// How many of the eight points around it are of each type that occurs there.
Map<LayoutCellType, int> GetNeighborPointCellType(const LayoutModel& model, GridPoint point);

/// Left, right, forward, back.
List<GridPoint2> GetNeighborPoints(GridPoint2 point);
/// Those of forward, back, left, right that are in the set.
List<GridPoint2> GetNeighborPoints(GridPoint2 point, const GroundPointSet& filterList);
/// Those of left, right, forward, back that are in the set.
List<GridPoint> GetNeighborPoints(GridPoint point, const PointSet& filterList);

/// A patch of up to `count` points of the set, grown at random from the start, which is always part of it.
List<GridPoint> GetConnectedPoints(GridPoint startPoint, int count, const PointSet& filterList, LayoutRandom& random);

/// Moves all that is connected with the target from `pointList` to `connected`, depth first.
template <class Point>
void FilterConnectedPoints(OrderedPoints<Point>& pointList, Point targetPoint, OrderedPoints<Point>& connected) {
  List<Point> pending{targetPoint};
  while (!pending.empty()) {
    const Point point = pending.back();
    pending.pop_back();
    pointList.Remove(point);
    connected.Add(point);
    const List<Point> neighbors = GetNeighborPoints(point, pointList);
    pending.insert(pending.end(), neighbors.rbegin(), neighbors.rend());
  }
}

/// The groups whose points touch by their sides.
template <class Point>
List<OrderedPoints<Point>> SeparateConnectedPoints(const OrderedPoints<Point>& pointList) {
  OrderedPoints<Point> remaining = pointList;
  List<OrderedPoints<Point>> groups;
  for (Point point : pointList) {
    if (remaining.Contains(point)) FilterConnectedPoints(remaining, point, groups.emplace_back());
  }
  return groups;
}

}  // namespace SurvivalGridBuilderUtils

}  // namespace tide
