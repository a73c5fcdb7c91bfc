/*
 * Reads the active weapon's durability at creation and then takes an equal share of the maximum
 * hit points at each launch.
 */
#include "game/survival/resources/survival_deployable.h"

#include "game/combat/attacker_component.h"
#include "game/data/combat/weapon_config.h"
#include "game/world/entity/hit_point.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(SurvivalDeployable) {}

void SurvivalDeployable::OnEntityCreated() {
  const Handle<AttackerComponent> weapon = unit()->activeWeapon();
  if (!weapon) return;
  durability = static_cast<float>(weapon->weaponConfig->durability);
  // Subscribing only above zero also keeps zero out of the division below.
  if (durability > 0) weapon->AttackLaunched.AddOnce(this, &SurvivalDeployable::OnAttackLaunched);
}

void SurvivalDeployable::OnAttackLaunched() {
  HitPoint& hitPoint = *entity()->hitPoint();
  // With 200 hit points and a durability of 50, each launch costs 4.
  hitPoint.Subtract(hitPoint.maxValue() / durability, "deployable");
}

}  // namespace tide
