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
  struct Point {
    Point operator-(Point other) const { return {x - other.x, y - other.y, z - other.z}; }
    double x, y, z;
  };

  explicit LiftedPoints(const List<Vec2>& points) {
    // A trace of unevenness decides between the two diagonals of four points on one circle.
    RandomGenerator unevenness;
    for (Vec2 point : points) points_.Add({point.x, point.y, point.sqrMagnitude() + 1e-5 * unevenness.Value()});
  }

  int count() const { return points_.count(); }
  const Point& operator[](int i) const { return points_[i]; }

  /// The upward normal of a face whose corners turn anticlockwise seen from above.
  Point Normal(int a, int b, int c) const {
    const Point u = points_[b] - points_[a], v = points_[c] - points_[a];
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  }

  /// Whether point `i` lies under the plane through point `a` with the given normal.
  bool IsBelow(const Point& normal, int a, int i) const {
    const Point w = points_[i] - points_[a];
    return (normal.x * w.x + normal.y * w.y + normal.z * w.z) * normal.z < 0;
  }

  bool IsLowerFace(int a, int b, int c) const {
    const Point normal = Normal(a, b, c);
    if (normal.z == 0) return false;
    for (int i = 0; i < points_.count(); ++i) {
      if (i != b && i != c && IsBelow(normal, a, i)) return false;
    }
    return true;
  }

 private:
  List<Point> points_;
};

/// A corner of the lower hull's outline: the leftmost point, and the point after it with every other point on its
/// left or further along the same line.
std::pair<int, int> OutlineEdge(const LiftedPoints& lifted) {
  int a = 0;
  for (int i = 1; i < lifted.count(); ++i) {
    if (lifted[i].x < lifted[a].x || (lifted[i].x == lifted[a].x && lifted[i].y < lifted[a].y)) a = i;
  }
  const auto squaredDistance = [&](int i) {
    const LiftedPoints::Point d = lifted[i] - lifted[a];
    return d.x * d.x + d.y * d.y;
  };
  int b = a == 0 ? 1 : 0;
  for (int i = 0; i < lifted.count(); ++i) {
    if (i == a || i == b) continue;
    const double turn = lifted.Normal(a, b, i).z;
    if (turn < 0 || (turn == 0 && squaredDistance(i) < squaredDistance(b))) b = i;
  }
  return {a, b};
}

/// The corner that closes the lower face on the left of the edge from `a` to `b`, or -1 when the edge is on the
/// outline. Turning a plane about the edge, the first point it meets.
int LeftCorner(const LiftedPoints& lifted, int a, int b) {
  int corner = -1;
  LiftedPoints::Point normal{};
  for (int i = 0; i < lifted.count(); ++i) {
    if (i == a || i == b || lifted.Normal(a, b, i).z <= 0) continue;
    if (corner >= 0 && !lifted.IsBelow(normal, a, i)) continue;
    corner = i;
    normal = lifted.Normal(a, b, i);
  }
  return corner;
}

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
  // Walks the lower hull face by face from an edge of its outline: each step looks at every point once, so the whole
  // walk is quadratic.
  List<std::array<int, 3>> triangles;
  if (points.count() < 3) return triangles;
  const LiftedPoints lifted(points);
  const auto key = [&](int from, int to) { return int64_t{from} * points.count() + to; };
  Set<int64_t> walked;
  const auto [first, second] = OutlineEdge(lifted);
  List<std::pair<int, int>> edges{{first, second}, {second, first}};
  for (int head = 0; head < edges.count(); ++head) {
    const auto [a, b] = edges[head];
    if (walked.Contains(key(a, b))) continue;
    const int c = LeftCorner(lifted, a, b);
    if (c < 0) continue;
    walked.Add(key(a, b));
    walked.Add(key(b, c));
    walked.Add(key(c, a));
    edges.Add({b, a});
    edges.Add({c, b});
    edges.Add({a, c});
    std::array<int, 3> triangle{a, b, c};
    std::sort(triangle.begin(), triangle.end());
    // Four points on one circle up to rounding: only a face with nothing beneath it counts.
    if (lifted.IsLowerFace(triangle[0], triangle[1], triangle[2])) triangles.Add(triangle);
  }
  std::sort(triangles.begin(), triangles.end());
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
