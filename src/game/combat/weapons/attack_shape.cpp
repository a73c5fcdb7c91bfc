/*
 * Finds the colliders inside an attack's area at a given moment by physics overlap tests, and
 * notes that moment for drawing.
 */
#include "game/combat/weapons/attack_shape.h"

#include "engine/physics/physics.h"

namespace tide {

REFLECT(AttackShape) {
  FIELD(layerMask);
  FIELD(offset);
  FIELD(maxLength);
  FIELD(duration);
}

REFLECT(SectorAttackShape) {
  FIELD(startAngle);
  FIELD(endAngle);
  FIELD(innerRadius);
}

List<Handle<Collider>> SectorAttackShape::GetCollisions(float t) {
  attackTime = t;
  const Vec3 origin = GetOrigin();
  const Vec3 forward = object()->forward();
  // A collider that merely touches the inner sphere is left out whole, even if most of it lies in
  // the ring.
  const List<Handle<Collider>> tooNear = Physics::OverlapSphere(origin, innerRadius, layerMask);
  return Physics::OverlapSphere(origin, LengthAt(t), layerMask).Where([&](Handle<Collider> collider) {
    // Setting the height to that of `forward` keeps a height difference from counting as an angle.
    const float angle = SignedAngle((collider->position() - origin).WithY(forward.y), forward, object()->up());
    return angle >= startAngle && angle <= endAngle && !tooNear.Contains(collider);
  });
}

REFLECT(BoxAttackShape) {
  FIELD(width);
  FIELD(direction);
}

List<Handle<Collider>> BoxAttackShape::GetCollisions(float t) {
  attackTime = t;
  const Quat rotation = Quat::Euler(direction) * object()->rotation();
  // With a `maxLength` of 10, the box reaches from -5 to 5 at the start and from 0 to 10 at the
  // end.
  const Vec3 center = GetOrigin() + rotation * Vec3::forward * LengthAt(t) / 2;
  return Physics::OverlapBox(center, {width / 2, 1, maxLength / 2}, rotation, layerMask);
}

}  // namespace tide
