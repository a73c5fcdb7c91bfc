#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/vector.h"

struct dtMeshTile;
struct dtPoly;

namespace tide {

/// Bit n stands for the ground with tag n. There are 16 tags; ground starts with tag 0.
using NavTags = int;
inline constexpr NavTags kAllNavTags = 0xffff;

/// A polygon of the navigation mesh, stale once its tile is rebuilt; 0 is none.
using NavNode = uint32_t;

class NavMesh;

/// The polygon that a walker stood on after its last step, and what the mesh found it to be, kept while the mesh stays
/// as it is so that the next step need not look it up again.
class NavWhereabouts {
 public:
  NavNode polygon() const { return polygon_; }

 private:
  friend class NavMesh;
  NavNode polygon_ = 0;
  /// 0 until the polygon has been looked up in the mesh of that version.
  uint64_t meshVersion_ = 0;
  const dtMeshTile* tile_ = nullptr;
  const dtPoly* known_ = nullptr;
};

/// A point of the navigation mesh.
struct NavPoint {
  Vec3 position;
  int tag = 0;
};

/// The answer to a path request.
struct NavPath {
  /// The caller's own id.
  int requestId = -1;
  /// There is no mesh, or none that the caller may walk on.
  bool error = false;
  /// The goal cannot be reached, and the path ends as near to it as one can get.
  bool partial = false;
  /// From the start to the end, both moved onto the mesh. Empty after an error.
  List<Vec3> corners;
  Vec3 endPoint = Vec3::infinity;
};

/// Questions to the active `Pathfinder`'s mesh. All of them are safe without one.
namespace Navigation {

/// The nearest point in the ground plane, however far; on the mesh that is the position's own x and z.
std::optional<NavPoint> FindNearest(Vec3 position, NavTags tags = kAllNavTags);
/// The polygon that holds that point; 0 for none.
NavNode FindNearestNode(Vec3 position, NavTags tags = kAllNavTags);
/// The point of the polygon nearest to the position in the ground plane; none for a polygon that is gone.
std::optional<NavPoint> ClosestPointOnNode(NavNode node, Vec3 position);

/// Calculated at once.
NavPath FindPath(Vec3 start, Vec3 end, NavTags tags = kAllNavTags);

struct PathRequest {
  Vec3 start;
  Vec3 end;
  int requestId = -1;
  NavTags tags = kAllNavTags;
  Action<const NavPath&> onComplete;
};

/// Answered on a later frame, in the order of asking. The result is a ticket for `CancelPath`, never 0.
int RequestPath(PathRequest request);
/// The request is never answered. Harmless if it has been.
void CancelPath(int ticket);

/// Applies the waiting changes of `NavMeshCut`s now, in place of at the next update interval.
void FlushCuts();
/// After a scan, a load or a change of cuts. The rebuilt tiles have lost their tags.
Event<>& TilesRebuilt();

}  // namespace Navigation
}  // namespace tide
