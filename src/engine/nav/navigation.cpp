/*
 * Passes each question to the running `NavSystem` or to its active mesh. The mesh is fetched anew
 * on each call, because a scan, a load or a change of pathfinder replaces it.
 */
#include "engine/nav/navigation.h"

#include "engine/nav/nav_system.h"

namespace tide::Navigation {

std::optional<NavPoint> FindNearest(Vec3 position, NavTags tags) {
  // This may itself load or scan the mesh, if the pathfinder has not started up yet.
  const NavMesh* mesh = RunState<NavSystem>().mesh();
  return mesh ? mesh->FindNearest(position, tags) : std::nullopt;
}

NavNode FindNearestNode(Vec3 position, NavTags tags) {
  const NavMesh* mesh = RunState<NavSystem>().mesh();
  return mesh ? mesh->FindNearestNode(position, tags) : 0;
}

std::optional<NavPoint> ClosestPointOnNode(NavNode node, Vec3 position) {
  const NavMesh* mesh = RunState<NavSystem>().mesh();
  return mesh ? mesh->ClosestPointOnNode(node, position) : std::nullopt;
}

NavPath FindPath(Vec3 start, Vec3 end, NavTags tags) {
  const NavMesh* mesh = RunState<NavSystem>().mesh();
  // Without a mesh the path has no corners and an infinite `endPoint`.
  return mesh ? mesh->FindPath(start, end, tags) : NavPath{.error = true};
}

int RequestPath(PathRequest request) { return RunState<NavSystem>().Enqueue(std::move(request)); }

void CancelPath(int ticket) { RunState<NavSystem>().Cancel(ticket); }

void FlushCuts() { RunState<NavSystem>().FlushCuts(); }

Event<>& TilesRebuilt() { return RunState<NavSystem>().TilesRebuilt; }

}  // namespace tide::Navigation
