#pragma once

#include "engine/nav/nav_mesh.h"
#include "engine/scene/runtime.h"

namespace tide {

class NavMeshCut;
class Pathfinder;

/// Joins the pieces of navigation: the active mesh, the cuts in it and the path requests that wait.
class NavSystem : public System {
 public:
  void OnPhase(Phase phase) override;

  /// None without an active pathfinder that has one.
  NavMesh* mesh() const;
  /// Counts the changes of the mesh.
  int meshVersion() const { return meshVersion_; }
  void MeshChanged() { ++meshVersion_; }

  void AddCut(NavMeshCut& cut);
  void RemoveCut(NavMeshCut& cut);
  void FlushCuts();
  /// As they were at the last flush.
  List<const NavCutout*> Cutouts() const;

  int Enqueue(Navigation::PathRequest request);
  void Cancel(int ticket) { requests_.Remove(ticket); }

  /// The enabled ones; the last is the active one.
  List<Handle<Pathfinder>> pathfinders;
  Event<> TilesRebuilt;

 private:
  struct Waiting {
    Navigation::PathRequest request;
    int frame = 0;
  };

  void ReadCut(NavMeshCut& cut, List<NavCutout>& cutouts);
  void Discard(List<NavCutout>& cutouts);
  void AnswerRequests();

  Map<Handle<NavMeshCut>, List<NavCutout>> cuts_;
  List<Rect> changedRegions_;
  double flushTime_ = 0;
  Map<int, Waiting> requests_;
  int lastTicket_ = 0;
  int meshVersion_ = 0;
};

}  // namespace tide
