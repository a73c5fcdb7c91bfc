#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/nav/nav_ground.h"
#include "engine/nav/navigation.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace tide {

/// What a cut takes out of the ground.
struct NavCutout {
  List<Vec2> outline;
  Rect bounds;
  float minY = 0, maxY = 0;
};

Rect BoundsOf(const List<Vec2>& outline);

/// Polygons over the ground that the cuts leave, tile by tile, and the searches on them.
class NavMesh {
 public:
  /// Stale once its tile is rebuilt; 0 is none.
  using PolygonId = NavNode;

  NavMesh(NavGround ground, const List<const NavCutout*>& cutouts);

  const NavGround& ground() const { return ground_; }

  /// Rebuilds the tiles that the regions touch, with every cut there is. False if they touch none.
  bool Recut(const List<Rect>& regions, const List<const NavCutout*>& cutouts);
  /// False if all the ground inside had the tag already.
  bool SetTag(const List<Vec2>& outline, int tag);

  std::optional<NavPoint> FindNearest(Vec3 position, NavTags tags) const;
  PolygonId FindNearestNode(Vec3 position, NavTags tags) const { return Locate(position, tags).polygon; }
  std::optional<NavPoint> ClosestPointOnNode(PolygonId polygon, Vec3 position) const;
  NavPath FindPath(Vec3 start, Vec3 end, NavTags tags) const;
  /// Where a step ends that slides along the mesh's edges. A step from off the mesh is free.
  /// `whereabouts` carries the polygon from one step to the next.
  Vec3 Slide(NavWhereabouts& whereabouts, Vec3 from, Vec3 to, NavTags tags) const;

 private:
  /// What changes about a tile as the game goes on.
  struct Tile {
    /// Whether a cell has ground that is not cut.
    NavGround::Cells<bool> open{};
    NavGround::Cells<uint8_t> tags{};
    NavTags tagsPresent = 0;
  };

  struct Nearest {
    PolygonId polygon = 0;
    NavPoint point;
    float distanceSquared = kInfinity;
  };

  void Rebuild(const List<Vec2Int>& tiles, const List<const NavCutout*>& cutouts);
  void ApplyCuts(Vec2Int tile, const List<const NavCutout*>& cutouts);
  /// A tile's polygons as made from its cells, before they join the mesh.
  struct TilePolygons {
    NavTags tagsPresent = 0;
    /// Detour's data, owned until it joins; empty if the tile has no polygons, none if it cannot be built.
    std::optional<std::span<uint8_t>> data;
  };

  void BuildPolygons(Vec2Int tile);
  /// Touches nothing but what it returns, so tiles can be made at once.
  TilePolygons MakePolygons(Vec2Int tile) const;
  void AddPolygons(Vec2Int tile, const TilePolygons& made);
  bool IsOpen(Vec2Int cell) const;

  Nearest Locate(Vec3 position, NavTags tags) const;
  void SearchTile(Vec2Int tile, Vec3 position, NavTags tags, Nearest& nearest) const;
  bool IsInSight(PolygonId polygon, Vec3 from, Vec3 to, NavTags tags) const;
  void LookUp(NavWhereabouts& whereabouts) const;
  /// The rest of a slide whose step leaves the polygon that it starts from, or starts from none.
  [[gnu::noinline]] Vec3 SlideOff(NavWhereabouts& whereabouts, Vec3 from, Vec3 to, NavTags tags) const;
  List<Vec3> CornersAlong(std::span<const PolygonId> corridor, Vec3 start, Vec3 end, NavTags tags) const;

  NavGround ground_;
  /// Changes whenever a tile is added or taken away; no two meshes of a run share one, and none is 0.
  uint64_t version_ = 0;
  Map<Vec2Int, Tile> tiles_;
  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> polygons_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
};

}  // namespace tide
