/*
 * Keeps a cut registered with the run's NavSystem while it is enabled, tells when it has moved or
 * turned far enough to be made again, and gives its outline in the world.
 */
#include "engine/nav/nav_mesh_cut.h"

#include "engine/nav/nav_system.h"

namespace tide {

REFLECT(NavMeshCut) {
  FIELD(rectangleSize);
  FIELD(height);
  FIELD(useRotationAndScale);
  FIELD(updateDistance);
  FIELD(updateAngle);
}

void NavMeshCut::OnEnable() { RunState<NavSystem>().AddCut(*this); }

void NavMeshCut::OnDisable() { RunState<NavSystem>().RemoveCut(*this); }

bool NavMeshCut::RequiresUpdate() const {
  const Handle<SceneObject> followed = followedObject();
  if (forced_ || Distance(followed->position(), cutPosition_) > updateDistance) return true;
  const Quat rotation = followed->rotation();
  // A turn counts only if GetContour uses the rotation; the exact comparison spares an unturned
  // object the Angle call.
  return useRotationAndScale && rotation != cutRotation_ && Angle(rotation, cutRotation_) > updateAngle;
}

void NavMeshCut::GetContour(List<NavContour>& buffer) const {
  const Vec2 half = rectangleSize / 2;
  const NavContour local{{-half.x, 0, -half.y}, {half.x, 0, -half.y}, {half.x, 0, half.y}, {-half.x, 0, half.y}};
  const Handle<SceneObject> followed = followedObject();
  buffer.Add(local.Select([&](Vec3 point) {
    return useRotationAndScale ? followed->TransformPoint(point) : followed->position() + point;
  }));
}

}  // namespace tide
