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

  bool RequiresUpdate() const override;
  Handle<SceneObject> followedObject() const override;
  float GetHeight() const override;
  float GetY() const override;
  /// Near ground that must stay uncut, the outline is pulled back onto ordinary ground.
  void GetContour(List<NavContour>& buffer) const override;
  Vec3 colliderCenter() const;
  /// Takes points around the collider's centre into the world.
  void TransformBuffer(NavContour& points, bool reverse) const;

  Handle<Collider> cutCollider;
  float sizeMultiplier = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  NavContour Outline() const;

  bool initialized_ = false;
};

}  // namespace tide
