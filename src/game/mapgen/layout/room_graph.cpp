#include "game/mapgen/layout/room_graph.h"

namespace tide {

namespace RoomGraph {
namespace {

struct Edge {
  Ref<LayoutCell> from, to;
  float weight = 0;
};

/// Points on a paraboloid, whose lower hull is their triangulation.
class LiftedPoints {
 public:
  explicit LiftedPoints(const List<Vec2>& points) {
    // A trace of unevenness decides between the two diagonals of four points on one circle.
    RandomGenerator unevenness;
    for (Vec2 point : points) points_.Add({point.x, point.y, point.sqrMagnitude() + 1e-5 * unevenness.Value()});
  }

  bool IsLowerFace(int a, int b, int c) const {
    const Point u = points_[b] - points_[a], v = points_[c] - points_[a];
    const Point normal{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    if (normal.z == 0) return false;
    for (int i = 0; i < points_.count(); ++i) {
      const Point w = points_[i] - points_[a];
      const bool below = (normal.x * w.x + normal.y * w.y + normal.z * w.z) * normal.z < 0;
      if (below && i != b && i != c) return false;
    }
    return true;
  }

 private:
  struct Point {
    Point operator-(Point other) const { return {x - other.x, y - other.y, z - other.z}; }
    double x, y, z;
  };

  List<Point> points_;
};

void Fix(LayoutCell& a, LayoutCell& b) {
  a.fixedRoomConnections.Add(b.id);
  b.fixedRoomConnections.Add(a.id);
}

List<Edge> CandidateEdges(const LayoutModel& model) {
  List<Edge> edges;
  for (const Ref<LayoutCell>& room : model.Rooms()) {
    for (int id : room->connectedRooms) {
      const Ref<LayoutCell> other = model.GetCell(id);
      if (!other) continue;
      edges.Add({room, other, ToVec3(other->bounds.Center() - room->bounds.Center()).xz().magnitude()});
    }
  }
  return edges;
}

/// The last cell of a breadth-first walk, and its depth. Cells count as visited only once they leave the queue, so
/// around a loop the depth can exceed the distance; seeds rely on that.
std::pair<int, int> WalkToFurthest(const LayoutModel& model, int startId) {
  List<std::pair<int, int>> queue{{startId, 0}};
  Set<int> visited;
  for (int head = 0; head < queue.count(); ++head) {
    const auto [id, depth] = queue[head];
    visited.Add(id);
    for (int next : model.GetCell(id)->fixedRoomConnections) {
      if (!visited.Contains(next) && model.GetCell(next)) queue.Add({next, depth + 1});
    }
  }
  return queue.back();
}

}  // namespace

List<std::array<int, 3>> Triangulate(const List<Vec2>& points) {
  const LiftedPoints lifted(points);
  List<std::array<int, 3>> triangles;
  for (int a = 0; a < points.count(); ++a) {
    for (int b = a + 1; b < points.count(); ++b) {
      for (int c = b + 1; c < points.count(); ++c) {
        if (lifted.IsLowerFace(a, b, c)) triangles.Add({a, b, c});
      }
    }
  }
  return triangles;
}

void BuildSpanningTree(LayoutModel& model) {
  const List<Edge> edges = CandidateEdges(model);
  List<Edge> byWeight = edges;
  byWeight.SortBy([](const Edge& edge) { return edge.weight; });

  Map<int, int> joinedTo;
  const auto treeOf = [&](int id) {
    while (const int* next = joinedTo.Find(id)) id = *next;
    return id;
  };
  for (const Edge& edge : byWeight) {
    const int from = treeOf(edge.from->id), to = treeOf(edge.to->id);
    if (from == to) continue;
    joinedTo[from] = to;
    Fix(*edge.from, *edge.to);
  }

  LayoutRandom random(model.config->Seed);
  for (const Edge& edge : edges) {
    if (edge.from->fixedRoomConnections.Contains(edge.to->id)) continue;
    if (random.Chance(model.config->SpanningTreeLoopProbability)) Fix(*edge.from, *edge.to);
  }
}

LayoutCells FindFurthestRooms(const LayoutModel& model) {
  LayoutCells pair;
  int greatestDepth = 0;
  for (const Ref<LayoutCell>& cell : model.cells) {
    const auto [furthestId, depth] = WalkToFurthest(model, cell->id);
    if (depth <= greatestDepth) continue;
    greatestDepth = depth;
    pair = {cell, model.GetCell(furthestId)};
  }
  return pair;
}

List<LayoutCells> RoomsByDistance(const LayoutModel& model, const Ref<LayoutCell>& start) {
  List<LayoutCells> layers;
  Set<int> visited{start->id};
  for (LayoutCells layer{start}; !layer.empty();) {
    layers.Add(std::exchange(layer, {}));
    for (const Ref<LayoutCell>& room : layers.back()) {
      for (int id : room->fixedRoomConnections) {
        if (model.GetCell(id) && visited.Add(id)) layer.Add(model.GetCell(id));
      }
    }
  }
  return layers;
}

List<GridPoint> Route(const LayoutModel& model, const LayoutCell& from, const LayoutCell& to) {
  const CellRect &a = from.bounds, &b = to.bounds;
  const GridPoint start = OnGround(GroundOf(a.Center())), end = OnGround(GroundOf(b.Center()));
  const int left = std::max(a.Left(), b.Left()), right = std::min(a.Right(), b.Right());
  if (left < right) {
    const int x = left + (right - left) / 2;
    return {start, {x, 0, start.z}, {x, 0, end.z}, end};
  }
  const int back = std::max(a.Back(), b.Back()), front = std::min(a.Front(), b.Front());
  if (back < front) {
    const int z = back + (front - back) / 2;
    return {start, {start.x, 0, z}, {end.x, 0, z}, end};
  }

  const auto trespass = [&](const List<GridPoint>& corners) {
    return PointsAlong(corners).CountIf([&](GridPoint point) {
      return model.TypeAt(point) == LayoutCellType::Room && !a.Contains(point) && !b.Contains(point);
    });
  };
  // The same corner from either end.
  List<GridPoint> first{start, {end.x, 0, start.z}, end}, second{start, {start.x, 0, end.z}, end};
  if (from.id > to.id) first.swap(second);
  return trespass(first) <= trespass(second) ? first : second;
}

List<GridPoint> PointsAlong(const List<GridPoint>& corners) {
  List<GridPoint> points{corners.front()};
  for (GridPoint corner : corners) {
    while (points.back() != corner) {
      const GridPoint left = corner - points.back();
      points.Add(points.back() + GridPoint{Clamp(left.x, -1, 1), Clamp(left.y, -1, 1), Clamp(left.z, -1, 1)});
    }
  }
  return points;
}

}  // namespace RoomGraph

}  // namespace tide
