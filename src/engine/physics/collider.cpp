/*
 * Keeps colliders and the run's `PhysicsWorld` in step. Switching on or off adds or removes a
 * collider, and the setters of its shape end in `ShapeChanged`, which marks it there. They work
 * out no shape themselves: `WorldShape` builds one from the object's placement when asked.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace tide {

REFLECT(Collider) {
  FIELD(isTrigger_);
  FIELD(center_);
  FIELD(swept);
}

void Collider::SetIsTrigger(bool isTrigger) {
  if (isTrigger == isTrigger_) return;
  // Only a listed collider is taken out and put back, so one that is switched off stays out. The
  // flag changes in between: `Remove` still sees the old value and `Add` the new one.
  const bool wasListed = listed_;
  if (wasListed) RunState<PhysicsWorld>().Remove(*this);
  isTrigger_ = isTrigger;
  if (wasListed) RunState<PhysicsWorld>().Add(*this);
}

void Collider::SetGroup(int group) {
  if (group == group_) return;
  // `group_` is still the old group here, so that `Regroup` has both.
  if (listed_) return RunState<PhysicsWorld>().Regroup(*this, group);
  group_ = group;
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::ResetContacts() {
  RunState<PhysicsWorld>().contacts().Forget(*this);
  ShapeChanged();
}

void Collider::OnEnable() { RunState<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { RunState<PhysicsWorld>().Remove(*this); }

void Collider::ShapeChanged() { RunState<PhysicsWorld>().MarkChanged(*this); }

REFLECT(SphereCollider) { FIELD(radius_); }

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

Convex SphereCollider::WorldShape() const {
  const Vec3 scale = object()->lossyScale();
  return Convex::Sphere(object()->TransformPoint(center()),
                        radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

REFLECT(BoxCollider) { FIELD(size_); }

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

Convex BoxCollider::WorldShape() const {
  return Convex::Box(object()->TransformPoint(center()), size_ * object()->lossyScale() / 2, object()->rotation());
}

REFLECT(CapsuleCollider) {
  FIELD(radius_);
  FIELD(height_);
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

Convex CapsuleCollider::WorldShape() const {
  const SceneObject& placed = *object();
  const Vec3 scale = placed.lossyScale();
  const float radius = std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.z));
  const Vec3 middle = placed.TransformPoint(center());
  // Height 2 and radius 0.5 put each cap's centre 0.5 from the middle. When the caps fill the
  // height, this is 0 and the capsule becomes a sphere.
  const Vec3 toCap = placed.up() * std::max(0.0f, std::abs(height_ * scale.y) / 2 - radius);
  return Convex::Capsule(middle - toCap, middle + toCap, radius);
}

}  // namespace tide
