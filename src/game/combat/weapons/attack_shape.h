#pragma once

#include "engine/engine.h"

namespace tide {

class Collider;

/// An area that grows out of a unit in the course of an attack.
class AttackShape : public Component {
  REFLECTED(AttackShape, Component)

 public:
  /// What is inside, `t` seconds after the attack began.
  virtual List<Handle<Collider>> GetCollisions(float t) = 0;
  Vec3 GetOrigin() const { return position() + object()->forward() * offset; }

  LayerMask layerMask;
  float offset = 0;
  float maxLength = 1;
  /// The seconds it takes to reach `maxLength`.
  float duration = 1;
  /// The `t` of the last test: the outline to draw is the one of that moment.
  float attackTime = 0;

 protected:
  float LengthAt(float t) const { return duration > 0 ? Lerp(0.0f, maxLength, t / duration) : maxLength; }
};

/// A slice of a ring. The angles are in degrees from the forward direction.
class SectorAttackShape : public AttackShape {
  REFLECTED(SectorAttackShape, AttackShape)

 public:
  SectorAttackShape() { maxLength = 10; }
  List<Handle<Collider>> GetCollisions(float t) override;

  float startAngle = -30;
  float endAngle = 30;
  float innerRadius = 1.5f;
};

/// A box of the full length whose centre moves outwards.
class BoxAttackShape : public AttackShape {
  REFLECTED(BoxAttackShape, AttackShape)

 public:
  List<Handle<Collider>> GetCollisions(float t) override;

  float width = 1;
  /// Euler angles.
  Vec3 direction;
};

}  // namespace tide
