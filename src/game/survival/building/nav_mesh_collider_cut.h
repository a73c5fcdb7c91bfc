#pragma once

#include "engine/engine.h"
#include "engine/nav/nav_mesh_cut.h"

namespace tide {

class Collider;

/// Cuts the footprint of a collider out of the navigation mesh.
class NavMeshColliderCut : public NavMeshCut {
  REFLECTED(NavMeshColliderCut, NavMeshCut)

 public:
  /// Registers a cut that was given its collider after it had been switched on.
  void Initialize();

  Handle<Collider> cutCollider;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool initialized_ = false;
};

}  // namespace tide
