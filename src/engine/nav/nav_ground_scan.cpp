/*
 * Finds the walkable ground by drawing physics colliders into a Recast heightfield. The scan first
 * collects the ground, cuts the region to what it covers, and hands both to a scanner, which draws
 * every triangle into one shared field and closes the spans with too little headroom. Only then
 * are the rows split into bands that run in parallel, each building its own compact field, closing
 * it under blockers, eroding it and reading the highest span of each cell. The bands read the
 * shared spans without a copy, so nothing may change that field while they run.
 */
#include <Recast.h>

#include <memory>

#include "engine/base/workers.h"
#include "engine/nav/nav_ground.h"
#include "engine/nav/pathfinder.h"
#include "engine/physics/physics.h"

namespace tide {
namespace {

constexpr float kCellSize = NavGround::kCellSize;
constexpr float kCellHeight = NavGround::kCellHeight;
// Half the side of the box that is searched when no bounds are forced, and half its height in
// either case.
constexpr float kWorldReach = 10'000;
/// Makes a thin wall cover at least one row of cells, and one that follows the grid no more than its own.
constexpr float kObstacleMargin = 0.12f;

void Require(bool succeeded) {
  if (!succeeded) throw Error("The navigation scan ran out of memory");
}

// Walks the sorted points once for one half of the outline and once in reverse for the other,
// which gives it counterclockwise in x and y. Each half ends on the point that starts the next, so
// that one is dropped.
List<Vec2> ConvexHull(List<Vec2> points) {
  points.SortBy([](Vec2 point) { return std::pair(point.x, point.y); });
  List<Vec2> hull;
  for (int side = 0; side < 2; ++side) {
    const int first = hull.count();
    for (Vec2 point : points) {
      // Counting from `first` keeps the second half from eating into the finished one.
      while (hull.count() >= first + 2) {
        const Vec2 edge = hull.back() - hull[hull.count() - 2], next = point - hull.back();
        // Only a strict left turn stays, so repeated points and those along a straight edge fall
        // out.
        if (edge.x * next.y > edge.y * next.x) break;
        hull.pop_back();
      }
      hull.Add(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

/// Rasterises the colliders of a region and reads off the topmost ground of each cell.
class Scanner {
 public:
  Scanner(const NavScanSettings& settings, const Bounds& region) : settings_(settings), region_(region) {
    firstCell_ = {FloorToInt(region.min().x / kCellSize), FloorToInt(region.min().z / kCellSize)};
    const Vec2Int size =
        Vec2Int{CeilToInt(region.max().x / kCellSize), CeilToInt(region.max().z / kCellSize)} - firstCell_;
    // The 2 allows for tiles that are only partly covered at both ends. A region of 700 by 700
    // units has 2800 cells a side, so 89 by 89 tiles, or 7921, and passes; 800 by 800 gives 102 by
    // 102 and throws.
    if ((size.x / NavGround::kTileCells + 2) * (size.y / NavGround::kTileCells + 2) > NavGround::kMaxTiles) {
      throw Error("The ground is too large to scan: set forcedBounds");
    }
    // Heights are rounded up, so starting half a step higher rounds them to the nearest.
    firstLevel_ = FloorToInt(region.min().y / kCellHeight) - 1;
    // If the lowest ground is at 1.3, which is 10.4 steps, `firstLevel_` is 9 and the field starts
    // at 9.5. The ground is 0.9 steps above that, rounds up to 1, and is read back as level 9 + 1
    // = 10, or 1.25.
    const Vec3 min(firstCell_.x * kCellSize, (firstLevel_ + 0.5f) * kCellHeight, firstCell_.y * kCellSize);
    const Vec3 max(min.x + size.x * kCellSize, region.max().y + settings.agentHeight, min.z + size.y * kCellSize);
    Require(rcCreateHeightfield(&context_, *solid_, size.x, size.y, &min.x, &max.x, kCellSize, kCellHeight));
  }

  NavGround Run(const List<Handle<Collider>>& ground, const List<Handle<Collider>>& obstacles, int bandRows) {
    for (const Handle<Collider>& collider : ground) AddGround(*collider);
    // What hangs above the region can still take headroom from the ground in it.
    const Bounds withHeadroom = Bounds::MinMax(region_.min(), region_.max() + Vec3::up * settings_.agentHeight);
    List<Blocker> blockers;
    for (const Handle<Collider>& collider : obstacles) {
      if (!collider->hasTriangles()) {
        blockers.Add(BlockerOf(collider->WorldShape()));
        continue;
      }
      collider->VisitTriangles(withHeadroom, [&](const Convex& triangle) { AddTriangle(triangle, false); });
    }
    // This writes to the shared field, so it has to come before the bands.
    rcFilterWalkableLowHeightSpans(&context_, headroom(), *solid_);

    // What is open in a cell depends only on the columns within the clearance around it, so bands of whole tile rows,
    // each read with a margin of rows on either side, find the same ground as the whole field at once, and can be
    // worked on side by side. The tiles come out in the same order as well.
    // A field no taller than a band is read whole, wherever its rows start.
    List<std::pair<int, int>> bands;
    if (bandRows >= solid_->height) {
      bands.Add({0, solid_->height});
    } else {
      for (int start = 0; start < solid_->height;) {
        const int64_t world = int64_t{firstCell_.y} + start;
        // Bands end at multiples of `bandRows` in world cells, so no tile is split between two.
        // With a first cell of -10 and bands of 64, the first band has rows 0 to 9 and the second
        // starts at row 10, which is world row 0.
        const int64_t next = (FloorDiv(world, bandRows) + 1) * bandRows - firstCell_.y;
        const int end = static_cast<int>(std::min<int64_t>(next, solid_->height));
        bands.Add({start, end});
        start = end;
      }
    }
    List<NavGround> found(bands.count());
    Workers::ParallelFor(bands.count(),
                         [&](int band) { found[band] = ReadBand(bands[band].first, bands[band].second, blockers); });
    NavGround all;
    for (NavGround& part : found) {
      // No tile is in two bands, so nothing is lost here; a tile that was split would keep only
      // its first part.
      for (auto& [tile, heights] : part.tiles) all.tiles.TryAdd(tile, heights);
    }
    return all;
  }

 private:
  /// The outline of an obstacle without triangles, which closes the ground beneath it.
  struct Blocker {
    List<Vec3> outline;
    float minY, maxY;
  };

  int headroom() const { return CeilToInt(settings_.agentHeight / kCellHeight); }

  Blocker BlockerOf(const Convex& shape) const {
    const Bounds bounds = shape.bounds();
    // Ground is closed from an agent's height below the shape, where the agent would hit its head,
    // to a cell above its top. For an agent 2 high and a shape from 1.5 to 2.5, that is -0.5 to
    // 2.625.
    return {FootprintOf(shape, kObstacleMargin).Select([](Vec2 p) { return Vec3(p.x, 0, p.y); }),
            bounds.min().y - settings_.agentHeight, bounds.max().y + kCellHeight};
  }

  // Plain division rounds towards zero and would put world row -1 in band 0; this gives -1.
  static int64_t FloorDiv(int64_t value, int64_t divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
  }

  /// The ground of the rows from `first` to before `last`, read from those rows and a margin around them.
  NavGround ReadBand(int first, int last, const List<Blocker>& blockers) const {
    // Erosion takes the cut edge of a band for a real one and closes rows along it, so those must
    // lie outside the rows that are kept. A clearance of 0.5 is 2 cells: the margin is 4 rows, and
    // the cut closes the outer 2.
    const int margin = CeilToInt(settings_.clearance / kCellSize) + 2;
    const int from = std::max(first - margin, 0), to = std::min(last + margin, solid_->height);
    // A view of the shared field's rows, whose spans stay the field's.
    rcHeightfield rows;
    rows.width = solid_->width;
    rows.height = to - from;
    std::ranges::copy(solid_->bmin, rows.bmin);
    std::ranges::copy(solid_->bmax, rows.bmax);
    // Blockers are given in world coordinates, so the view's origin must move along with its first
    // row.
    rows.bmin[2] = solid_->bmin[2] + from * kCellSize;
    rows.bmax[2] = rows.bmin[2] + rows.height * kCellSize;
    rows.cs = solid_->cs;
    rows.ch = solid_->ch;
    rows.spans = solid_->spans + ptrdiff_t{from} * solid_->width;
    struct Release {
      rcHeightfield& view;
      // Runs before `rows` is destroyed, also when a step throws, so the view never frees the
      // shared spans.
      ~Release() { view.spans = nullptr; }
    } release{rows};

    rcContext context(false);
    const std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> open(rcAllocCompactHeightfield(),
                                                                                          rcFreeCompactHeightfield);
    // Neighbours more than 4 steps apart, 0.5 units, are not linked, so the erosion below keeps
    // its clearance from ledges too.
    Require(rcBuildCompactHeightfield(&context, headroom(), NavGround::kMaxClimb, rows, *open));
    // Blockers come before the erosion, which then keeps the clearance around them as well.
    for (const Blocker& blocker : blockers) {
      rcMarkConvexPolyArea(&context, &blocker.outline.front().x, blocker.outline.count(), blocker.minY, blocker.maxY,
                           RC_NULL_AREA, *open);
    }
    Require(rcErodeWalkableArea(&context, CeilToInt(settings_.clearance / kCellSize), *open));
    return ReadGround(*open, first - from, last - from, from);
  }

  void AddGround(const Collider& collider) {
    if (collider.hasTriangles()) {
      // Adds half a unit on each side; a single flat floor would otherwise give a box without
      // height.
      const Bounds padded{region_.center, region_.size + Vec3::one};
      return collider.VisitTriangles(padded, [&](const Convex& triangle) { AddTriangle(triangle, true); });
    }
    const Convex box = collider.WorldShape();
    // Of the shapes without triangles, only boxes give ground.
    if (box.kind != Convex::Kind::Box) return;
    // Each axis that is not nearly level has one face that looks up, so a tilted box can add
    // three. The face is split along a diagonal into two triangles.
    for (int axis = 0; axis < 3; ++axis) {
      if (std::abs(box.spans[axis].y) < 0.01f) continue;
      const auto half = [&](int offset) {
        return box.spans[(axis + offset) % 3] * box.halfExtents[(axis + offset) % 3];
      };
      const Vec3 top = box.center + half(0) * Sign(box.spans[axis].y);
      for (const Vec3 corner : {half(1) - half(2), half(2) - half(1)}) {
        AddTriangle(Convex::Triangle(top + half(1) + half(2), top - half(1) - half(2), top + corner), true);
      }
    }
  }

  void AddTriangle(const Convex& triangle, bool isGround) {
    std::array<Vec3, 8> corners;
    triangle.GetCorners(corners);
    const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    // The sign of the normal is ignored, so the winding of a triangle does not matter. At a
    // `maxSlope` of 45 degrees, its y must be at least 0.707 of its length.
    const bool level = std::abs(normal.y) >= normal.magnitude() * std::cos(settings_.maxSlope * kDegToRad);
    const int area = isGround && level ? RC_WALKABLE_AREA : RC_NULL_AREA;
    // Steep ground and obstacles are drawn too, as closed spans, and so limit the headroom below
    // them. The 1 lets walkable win where merged spans end within one cell height of each other.
    Require(rcRasterizeTriangle(&context_, &corners[0].x, &corners[1].x, &corners[2].x, area, *solid_, 1));
  }

  NavGround ReadGround(const rcCompactHeightfield& open, int firstRow, int lastRow, int rowOffset) const {
    NavGround ground;
    for (int z = firstRow; z < lastRow; ++z) {
      for (int x = 0; x < open.width; ++x) {
        const rcCompactCell& column = open.cells[z * open.width + x];
        // Spans closed before the compact field was built are not in it, so this is the highest
        // that was still walkable. If a blocker or the erosion closed it, the cell has no ground,
        // even with an open span further down.
        const int top = column.index + column.count - 1;
        if (column.count == 0 || open.areas[top] == RC_NULL_AREA) continue;
        const int level = firstLevel_ + open.spans[top].y;
        const Vec2Int cell = firstCell_ + Vec2Int{x, z + rowOffset};
        if (level * kCellHeight >= settings_.minHeight) {
          // The lower limit is -INT16_MAX because INT16_MIN means no ground.
          ground.TileAt(NavGround::TileOf(cell))[NavGround::IndexInTile(cell)] = Clamp(level, -INT16_MAX, INT16_MAX);
        }
      }
    }
    return ground;
  }

  const NavScanSettings& settings_;
  const Bounds region_;
  Vec2Int firstCell_;
  int firstLevel_;
  rcContext context_{false};
  std::unique_ptr<rcHeightfield, decltype(&rcFreeHeightField)> solid_{rcAllocHeightfield(), rcFreeHeightField};
};

}  // namespace

List<Vec2> FootprintOf(const Convex& shape, float margin) {
  std::array<Vec3, 8> corners;
  const int cornerCount = shape.GetCorners(corners);
  // A round shape is outlined by 12 offsets around each corner, 30 degrees apart. Others get 4
  // along the axes, so a side that follows the grid moves out by the whole margin, and one at 45
  // degrees by about 0.7 of it.
  const int directions = shape.radius > 0 ? 12 : 4;
  List<Vec2> points;
  for (int direction = 0; direction < directions; ++direction) {
    const float angle = 2 * kPi * direction / directions;
    const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * (shape.radius + margin);
    for (int i = 0; i < cornerCount; ++i) points.Add(corners[i].xz() + offset);
  }
  return ConvexHull(points);
}

NavGround NavGround::Scan(const NavScanSettings& settings, const Bounds& forcedBounds, int bandRows) {
  Bounds limit{Vec3::zero, Vec3::one * (2 * kWorldReach)};
  // Forced bounds count only if they have both width and depth; their height is ignored.
  if (forcedBounds.size.x > 0 && forcedBounds.size.z > 0) {
    limit = {forcedBounds.center.WithY(0), forcedBounds.size.WithY(2 * kWorldReach)};
  }
  const auto collect = [&](LayerMask layers, std::string_view usual) {
    // An empty layer mask stands for the usual layer.
    return Physics::OverlapBox(limit.center, limit.extents(), {}, layers.bits ? layers : LayerMask::Of({usual}));
  };
  const List<Handle<Collider>> ground = collect(settings.groundLayers, "Floor");
  if (ground.empty()) return {};
  Bounds covered = ground.front()->bounds();
  for (const Handle<Collider>& collider : ground) covered.Encapsulate(collider->bounds());
  const Bounds region = Bounds::MinMax(Max(covered.min(), limit.min()), Min(covered.max(), limit.max()));
  if (!(region.size.x > 0 && region.size.z > 0)) return {};
  return Scanner(settings, region).Run(ground, collect(settings.obstacleLayers, "Obstacle"), bandRows);
}

}  // namespace tide
