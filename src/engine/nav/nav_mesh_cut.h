#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace tide {

/// An outline in the world, of either winding. One of fewer than three points is ignored.
using NavContour = List<Vec3>;

/// Takes an outline out of the navigation mesh while it is enabled: a rectangle, unless a subclass has another.
/// Changes are applied together at the `Pathfinder`'s update interval, or by `Navigation::FlushCuts`.
class NavMeshCut : public Component {
  REFLECTED(NavMeshCut, Component)

 public:
  Vec2 rectangleSize = Vec2::one;
  float height = 1;
  bool useRotationAndScale = true;
  /// How far it must move or turn before it is cut again.
  float updateDistance = 0.2f;
  float updateAngle = 10;

  /// Has it cut again at the next update.
  void ForceUpdate() { forced_ = true; }

  virtual bool RequiresUpdate() const;
  /// The object whose placement it follows.
  virtual Handle<SceneObject> followedObject() const { return object(); }
  /// It cuts the ground that lies within half this height of `GetY`.
  virtual float GetHeight() const { return height; }
  virtual float GetY() const { return followedObject()->position().y; }
  virtual void GetContour(List<NavContour>& buffer) const;

 protected:
  /// These register and unregister it; repeating either is harmless.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavSystem;

  bool forced_ = true;
  Vec3 cutPosition_;
  Quat cutRotation_;
};

}  // namespace tide
