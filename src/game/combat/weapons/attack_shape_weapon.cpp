/*
 * Runs each attack timing as a sweep that moves the shape to the firing point, hits the affectable
 * entities inside and then reports the launch.
 */
#include "game/combat/weapons/attack_shape_weapon.h"

#include <numeric>

#include "engine/physics/collider.h"
#include "game/combat/weapons/attack_shape.h"
#include "game/core/global_var.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {

REFLECT(AttackShapeWeapon) { FIELD(attackArea); }

void AttackShapeWeapon::OnWake() {
  Super::OnWake();
  attackArea->layerMask = GlobalVar::LayerMasks::entityLayer();
}

Ref<IIntervalAction> AttackShapeWeapon::AttackRoutine(Handle<Entity> victim) {
  // Passes on the position of this moment, so the attack does not follow the victim.
  return AttackRoutine(victim->position());
}

AttackShapeWeapon::Steps AttackShapeWeapon::GetAttackActions() { return TimedSteps({this, &AttackShapeWeapon::Sweep}); }

void AttackShapeWeapon::Sweep(int index) {
  attackArea->object()->SetPosition(firingPosition());
  // Only the yaw is taken over, which keeps the shape level.
  attackArea->object()->SetEulerAngles({0, firingRotation().eulerAngles().y, 0});
  // The timings are gaps, not moments: with 0.2 and 0.3, index 1 gives 0.5 seconds.
  const float elapsed = std::accumulate(damageTiming.begin(), damageTiming.begin() + index + 1, 0.0f);
  for (const Handle<Collider>& collider : attackArea->GetCollisions(elapsed)) {
    const Handle<Entity> victim = RTSExtensions::GetRootEntity(collider);
    if (victim && CanAffectEntity(victim)) OnHit(victim);
  }
  HandleAttackLaunched(index);
}

}  // namespace tide
