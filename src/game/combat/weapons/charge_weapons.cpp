/*
 * Moves the attacking unit towards a point that is fixed when the attack starts, a little in each
 * frame until the sequence stops.
 */
#include "game/combat/weapons/charge_weapons.h"

#include "game/world/entity/entity.h"
#include "game/world/game_utils.h"

namespace tide {
namespace {
constexpr int kMaxHalvings = 10;
}

REFLECT(RhinoAttack) { FIELD(keepHeading); }

void RhinoAttack::StartAttack() {
  Super::StartAttack();
  attacking_ = true;
  const Vec3 start = entity()->object()->position();
  if (keepHeading) {
    destination_ = GetDestination(start, entity()->object()->forward().WithY(0).normalized());
    return;
  }
  const Vec3 aim = target->targetPosition();
  // Without a finite aim the unit's own position becomes the destination.
  destination_ = aim.isFinite() ? GetDestination(start, (aim - start).normalized().WithY(0)) : start;
}

void RhinoAttack::OnFrame() {
  if (!attacking_) return;
  const Handle<SceneObject> body = entity()->object();
  const Vec3 direction = (destination_ - body->position()).normalized();
  // The full distance takes one attack interval: a range of 5 and an interval of 2 give a speed of
  // 3.
  body->SetPosition(body->position() + direction * (distance() / attackInterval) * Time::delta());
}

void RhinoAttack::OnAttackSequenceStopped() {
  Super::OnAttackSequenceStopped();
  attacking_ = false;
}

REFLECT(Attack_Boss01_roll) {}

Vec3 Attack_Boss01_roll::GetDestination(Vec3 start, Vec3 direction) const {
  float length = distance();
  // Only the end point is tested, not the way there. If 8 and 4 are off the mesh and 2 is on it,
  // the length is 2.
  for (int halvings = 0; halvings < kMaxHalvings && !GameUtils::IsInNavmesh(start + direction * length); ++halvings)
    length /= 2;
  return start + direction * length;
}

}  // namespace tide
