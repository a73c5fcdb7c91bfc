/*
 * In the navigation phase, flushes the cuts once the active pathfinder's interval is over, then
 * answers waiting path requests. Reading or removing a cut notes the bounds of its old and new
 * outlines in `changedRegions_`; a flush empties that list and hands it to the mesh's `Recut`.
 */
#include "engine/nav/nav_system.h"

#include "engine/nav/nav_mesh_cut.h"
#include "engine/nav/pathfinder.h"

namespace tide {
namespace {

/// A count rather than a time, so that a run repeats exactly.
constexpr int kPathsPerFrame = 12;

}  // namespace

RUNTIME_SYSTEM(NavSystem);

void NavSystem::OnPhase(Phase phase) {
  if (phase != Phase::Navigation) return;
  if (!pathfinders.empty() && Time::unscaledNow() - flushTime_ >= pathfinders.back()->updateInterval) FlushCuts();
  AnswerRequests();
}

NavMesh* NavSystem::mesh() const { return pathfinders.empty() ? nullptr : pathfinders.back()->mesh(); }

void NavSystem::AddCut(NavMeshCut& cut) {
  if (cuts_.TryAdd(&cut, {})) cut.ForceUpdate();
}

void NavSystem::RemoveCut(NavMeshCut& cut) {
  // The bounds must be noted before the entry goes, or no flush would know which ground to
  // restore.
  if (List<NavCutout>* cutouts = cuts_.Find(&cut)) Discard(*cutouts);
  cuts_.Remove(&cut);
}

void NavSystem::Discard(List<NavCutout>& cutouts) {
  for (const NavCutout& cutout : cutouts) changedRegions_.Add(cutout.bounds);
  cutouts.clear();
}

void NavSystem::ReadCut(NavMeshCut& cut, List<NavCutout>& cutouts) {
  cut.forced_ = false;
  cut.cutPosition_ = cut.followedObject()->position();
  cut.cutRotation_ = cut.followedObject()->rotation();
  // The old bounds count as changed too, so the place that a moved cut has left is rebuilt as
  // well.
  Discard(cutouts);
  List<NavContour> contours;
  cut.GetContour(contours);
  for (const NavContour& contour : contours) {
    if (contour.count() < 3 || !contour.All([](Vec3 point) { return point.isFinite(); })) continue;
    const List<Vec2> outline = contour.Select([](Vec3 point) { return point.xz(); });
    cutouts.Add({outline, BoundsOf(outline), cut.GetY() - cut.GetHeight() / 2, cut.GetY() + cut.GetHeight() / 2});
    changedRegions_.Add(cutouts.back().bounds);
  }
}

void NavSystem::FlushCuts() {
  flushTime_ = Time::unscaledNow();
  // May build the mesh on first use. `Pathfinder::Build` then calls this method again, and that
  // inner call gets no mesh and only reads the cuts.
  NavMesh* active = mesh();
  for (auto& entry : cuts_) {
    Guarded([&] {
      if (entry.key && entry.key->RequiresUpdate()) ReadCut(*entry.key, entry.value);
    });
  }
  const List<Rect> regions = std::exchange(changedRegions_, {});
  if (regions.empty() || !active || !active->Recut(regions, Cutouts())) return;
  MeshChanged();
  TilesRebuilt.SafeInvoke();
}

List<const NavCutout*> NavSystem::Cutouts() const {
  List<const NavCutout*> all;
  for (const auto& [cut, cutouts] : cuts_) {
    for (const NavCutout& cutout : cutouts) all.Add(&cutout);
  }
  return all;
}

int NavSystem::Enqueue(Navigation::PathRequest request) {
  requests_[++lastTicket_] = {std::move(request), Time::frameCount()};
  return lastTicket_;
}

void NavSystem::AnswerRequests() {
  for (int i = 0; i < kPathsPerFrame && !requests_.empty(); ++i) {
    // A copy, since the entry is removed before the callback runs, and the callback may itself ask
    // or cancel.
    const auto [ticket, waiting] = *requests_.begin();
    // A request made in a callback waits for a later frame. Of 20 older requests, 12 are answered
    // now and 8 in the next frame.
    if (waiting.frame == Time::frameCount()) return;
    requests_.Remove(ticket);
    const Navigation::PathRequest& request = waiting.request;
    // A walker that has just lifted its own cut must not start its path from the rim of it.
    if (changedRegions_.Any([&](const Rect& region) { return region.Contains(request.start.xz()); })) FlushCuts();
    NavPath path = Navigation::FindPath(request.start, request.end, request.tags);
    path.requestId = request.requestId;
    request.onComplete.SafeInvoke(path);
  }
}

}  // namespace tide
