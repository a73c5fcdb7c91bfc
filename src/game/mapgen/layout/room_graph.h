#pragma once

#include "game/mapgen/layout/layout_model.h"

namespace tide {

/// Connecting rooms, and searches over their connections.
namespace RoomGraph {

/// The Delaunay triangles, as indexes into `points`. None if all points lie on one line.
List<std::array<int, 3>> Triangulate(const List<Vec2>& points);

/// Fixes the shortest candidate connections that join all rooms, and by chance some of the others.
void BuildSpanningTree(LayoutModel& model);

/// The two rooms with the most fixed connections between them, or nothing if no two are connected.
LayoutCells FindFurthestRooms(const LayoutModel& model);

/// The rooms by their distance from `start` in fixed connections; `start` is alone in the first layer.
List<LayoutCells> RoomsByDistance(const LayoutModel& model, const Ref<LayoutCell>& start);

/// The corners of a straight or L-shaped way from the middle of one room to that of the other, which passes through
/// as little of other rooms as it can.
List<GridPoint> Route(const LayoutModel& model, const LayoutCell& from, const LayoutCell& to);
/// Every grid point along such corners.
List<GridPoint> PointsAlong(const List<GridPoint>& corners);

}  // namespace RoomGraph

}  // namespace tide
