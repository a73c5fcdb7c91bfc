/*
 * Finds the nearest walkable point, a path between two points, and where a step along the mesh
 * ends, using Detour queries filtered by tag. Locate finds the polygon for a position by scanning
 * tiles with SearchTile. FindPath starts from there, tries a straight line first, then searches
 * for a corridor of polygons, which CornersAlong reduces to corners. Slide returns at once while a
 * step stays on the polygon remembered in the caller's NavWhereabouts, and otherwise leaves the
 * work to SlideOff. Nearness is measured on the ground plane, so a position's height plays no part
 * in it.
 */
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/nav_mesh.h"

namespace tide {
namespace {

static_assert(std::is_same_v<NavMesh::PolygonId, dtPolyRef>);

constexpr int kMaxCorridor = 2048;
constexpr int kMaxCorners = 256;
constexpr float kOnMeshSquared = 0.01f * 0.01f;

dtQueryFilter FilterFor(NavTags tags) {
  dtQueryFilter filter;
  filter.setIncludeFlags(tags & kAllNavTags);
  return filter;
}

Vec3 CornerOf(const dtMeshTile& tile, const dtPoly& polygon, int index) {
  const float* corner = &tile.verts[polygon.verts[index] * 3];
  return {corner[0], corner[1], corner[2]};
}

bool IsOver(const dtMeshTile& tile, const dtPoly& polygon, Vec3 position) {
  Vec3 a = CornerOf(tile, polygon, polygon.vertCount - 1);
  for (int i = 0; i < polygon.vertCount; ++i) {
    const Vec3 b = CornerOf(tile, polygon, i);
    // The corners are wound so that points inside give no negative area; a point right on an edge
    // counts as over the polygon.
    if (dtTriArea2D(&a.x, &b.x, &position.x) < 0) return false;
    a = b;
  }
  return true;
}

Vec3 NearestOnEdges(const dtMeshTile& tile, const dtPoly& polygon, Vec3 position) {
  Vec3 nearest, a = CornerOf(tile, polygon, polygon.vertCount - 1);
  float least = kInfinity;
  for (int i = 0; i < polygon.vertCount; ++i) {
    const Vec3 b = CornerOf(tile, polygon, i);
    float along = 0;
    const float distanceSquared = dtDistancePtSegSqr2D(&position.x, &a.x, &b.x, along);
    if (distanceSquared < least) {
      least = distanceSquared;
      nearest = LerpUnclamped(a, b, along);
    }
    a = b;
  }
  return nearest;
}

float DistanceSquaredToTile(Vec2Int tile, Vec3 position) {
  const auto gap = [](int index, float at) {
    // Zero while the position is within the tile's span. If tiles were 10 wide, tile 2 would span
    // 20 to 30 and a position at 17 would have a gap of -3.
    return at - Clamp(at, index * NavGround::kTileSize, (index + 1) * NavGround::kTileSize);
  };
  return Vec2(gap(tile.x, position.x), gap(tile.y, position.z)).sqrMagnitude();
}

}  // namespace

void NavMesh::SearchTile(Vec2Int coordinates, Vec3 position, NavTags tags, Nearest& nearest) const {
  // No polygon is nearer than its tile, so this skips tiles that cannot win. It also means that
  // the best distance so far is above 0 from here on, so a polygon under the position always gets
  // past the test in take.
  if (DistanceSquaredToTile(coordinates, position) >= nearest.distanceSquared) return;
  const dtMeshTile* tile = polygons_->getTileAt(coordinates.x, coordinates.y, 0);
  if (!tile) return;
  const std::span polygons(tile->polys, tile->header->polyCount);
  const auto take = [&](const dtPoly& polygon, Vec3 point) {
    const float distanceSquared = (point.xz() - position.xz()).sqrMagnitude();
    if (distanceSquared >= nearest.distanceSquared) return;
    const PolygonId id = polygons_->getPolyRefBase(tile) | static_cast<PolygonId>(&polygon - tile->polys);
    nearest = {id, {point, polygon.getArea() - 1}, distanceSquared};
  };
  for (const dtPoly& polygon : polygons) {
    if (!(polygon.flags & tags) || !IsOver(*tile, polygon, position)) continue;
    take(polygon, position.WithY(CornerOf(*tile, polygon, 0).y));
    query_->getPolyHeight(nearest.polygon, &position.x, &nearest.point.position.y);
    return;
  }
  for (const dtPoly& polygon : polygons) {
    if (polygon.flags & tags) take(polygon, NearestOnEdges(*tile, polygon, position));
  }
}

NavMesh::Nearest NavMesh::Locate(Vec3 position, NavTags tags) const {
  Nearest nearest;
  if (!position.isFinite()) return nearest;
  const Vec2Int home = NavGround::TileOf(NavGround::CellOf(position.xz()));
  // The home tile goes first: a polygon under the position has distance 0, which makes SearchTile
  // skip the rest.
  for (int z : {0, -1, 1}) {
    for (int x : {0, -1, 1}) SearchTile(home + Vec2Int{x, z}, position, tags, nearest);
  }
  // Tiles beyond the ring of neighbours are at least one tile size away, so nothing there can beat
  // this.
  if (nearest.distanceSquared <= NavGround::kTileSize * NavGround::kTileSize) return nearest;

  List<std::pair<float, Vec2Int>> others;
  for (const auto& [tile, state] : tiles_) {
    if (state.tagsPresent & tags) others.Add({DistanceSquaredToTile(tile, position), tile});
  }
  if (others.empty()) return nearest;
  // The nearest tile first, which then rules out most of the others.
  SearchTile(std::ranges::min(others, {}, &std::pair<float, Vec2Int>::first).second, position, tags, nearest);
  for (const auto& [distance, tile] : others) SearchTile(tile, position, tags, nearest);
  return nearest;
}

std::optional<NavPoint> NavMesh::FindNearest(Vec3 position, NavTags tags) const {
  const Nearest nearest = Locate(position, tags);
  return nearest.polygon ? std::optional(nearest.point) : std::nullopt;
}

std::optional<NavPoint> NavMesh::ClosestPointOnNode(PolygonId id, Vec3 position) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* polygon = nullptr;
  if (!id || dtStatusFailed(polygons_->getTileAndPolyByRef(id, &tile, &polygon))) return std::nullopt;
  NavPoint point{.tag = polygon->getArea() - 1};
  if (IsOver(*tile, *polygon, position)) {
    point.position = position.WithY(CornerOf(*tile, *polygon, 0).y);
    query_->getPolyHeight(id, &position.x, &point.position.y);
  } else {
    point.position = NearestOnEdges(*tile, *polygon, position);
  }
  return point;
}

bool NavMesh::IsInSight(PolygonId polygon, Vec3 from, Vec3 to, NavTags tags) const {
  const dtQueryFilter filter = FilterFor(tags);
  dtRaycastHit hit{};
  // Detour sets t to a huge value when the ray gets to its end, and to the fraction covered when
  // it meets a wall; the margin forgives a wall right at the end.
  return dtStatusSucceed(query_->raycast(polygon, &from.x, &to.x, &filter, 0, &hit)) && hit.t > 0.9999f;
}

NavPath NavMesh::FindPath(Vec3 start, Vec3 end, NavTags tags) const {
  const Nearest from = Locate(start, tags), to = Locate(end, tags);
  if (!from.polygon || !to.polygon) return {.error = true};
  NavPath path{.endPoint = to.point.position};
  start = from.point.position;
  if (IsInSight(from.polygon, start, path.endPoint, tags)) {
    path.corners = {start, path.endPoint};
    return path;
  }

  const dtQueryFilter filter = FilterFor(tags);
  std::array<PolygonId, kMaxCorridor> corridor;
  int length = 0;
  query_->findPath(from.polygon, to.polygon, &start.x, &path.endPoint.x, &filter, corridor.data(), &length,
                   kMaxCorridor);
  if (length == 0) return {.error = true};
  // The corridor stops short if the target cannot be reached, or if the search nodes or the buffer
  // run out. The path then ends at the point of the last polygon that is nearest to the target.
  path.partial = corridor[length - 1] != to.polygon;
  if (path.partial) query_->closestPointOnPoly(corridor[length - 1], &to.point.position.x, &path.endPoint.x, nullptr);
  path.corners = CornersAlong(std::span(corridor).first(length), start, path.endPoint, tags);
  path.endPoint = path.corners.back();
  return path;
}

List<Vec3> NavMesh::CornersAlong(std::span<const PolygonId> corridor, Vec3 start, Vec3 end, NavTags tags) const {
  std::array<Vec3, kMaxCorners> points;
  int count = 0;
  query_->findStraightPath(&start.x, &end.x, corridor.data(), corridor.size(), &points[0].x, nullptr, nullptr, &count,
                           kMaxCorners);
  if (count < 2) return {start, end};

  // The corridor also bends round the corners of tiles, where nothing stands in the way.
  List<Vec3> corners{points[0]};
  int anchor = 0;
  for (int i = 1; i < count - 1; ++i) {
    // Sight is tested from just past the anchor, which may itself be a corner shared by several
    // polygons, where Locate could pick one that the line does not enter. With points A, B, C and
    // D, B is dropped if C is in sight from A, and A is then tried against D; otherwise B is kept
    // and becomes the anchor.
    const Vec3 step = MoveTowards(points[anchor], points[i + 1], 0.02f);
    const Nearest near = Locate(step, tags);
    if (near.distanceSquared < 1e-6f && IsInSight(near.polygon, step, points[i + 1], tags)) continue;
    corners.Add(points[anchor = i]);
  }
  corners.Add(points[count - 1]);
  return corners;
}

Vec3 NavMesh::Slide(NavWhereabouts& whereabouts, Vec3 from, Vec3 to, NavTags tags) const {
  // The stored pointers may dangle once the versions differ, so this must come before they are
  // used.
  if (whereabouts.meshVersion_ != version_) LookUp(whereabouts);
  // Most steps end on the polygon they start from; the rest are made apart, so that these keep what they need in
  // registers.
  if (whereabouts.known_ && IsOver(*whereabouts.tile_, *whereabouts.known_, to)) return to;
  return SlideOff(whereabouts, from, to, tags);
}

// What a polygon was found to be holds until a tile is added or taken away, and each of those changes the version.
void NavMesh::LookUp(NavWhereabouts& whereabouts) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* found = nullptr;
  const bool current = dtStatusSucceed(polygons_->getTileAndPolyByRef(whereabouts.polygon_, &tile, &found));
  whereabouts.meshVersion_ = version_;
  whereabouts.tile_ = current ? tile : nullptr;
  whereabouts.known_ = current ? found : nullptr;
}

Vec3 NavMesh::SlideOff(NavWhereabouts& whereabouts, Vec3 from, Vec3 to, NavTags tags) const {
  const auto moveTo = [&whereabouts](PolygonId polygon) {
    whereabouts.polygon_ = polygon;
    // No mesh has version 0, so the next Slide looks the new polygon up.
    whereabouts.meshVersion_ = 0;
  };
  if (!whereabouts.known_ || !IsOver(*whereabouts.tile_, *whereabouts.known_, from)) {
    const Nearest nearest = Locate(from, tags);
    // A start more than 0.01 from the mesh counts as off it, and the step is then free.
    moveTo(nearest.distanceSquared <= kOnMeshSquared ? nearest.polygon : 0);
    if (!whereabouts.polygon_) return to;
  }
  const dtQueryFilter filter = FilterFor(tags);
  std::array<PolygonId, 16> visited;
  int count = 0;
  Vec3 reached;
  query_->moveAlongSurface(whereabouts.polygon_, &from.x, &to.x, &filter, &reached.x, visited.data(), &count,
                           visited.size());
  if (count == 0) return from;
  // The step ended on the last polygon visited. If it crossed more than visited can hold, this is
  // one on the way, and the IsOver check above leads to a new Locate on a later step.
  moveTo(visited[count - 1]);
  // Detour does not work out a height for the result, so the caller's is kept.
  return reached.WithY(to.y);
}

}  // namespace tide
