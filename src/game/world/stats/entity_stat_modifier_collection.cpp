/*
 * Ties one entity's stats to the components that depend on them. The constructor gives a stat an
 * update action, and from then on a buff added or removed runs it at once: the method recomputes
 * from the present buffs and writes the result into the component. Where other code has to hear of
 * the change, the method ends in the entity's change event. Stats given no action here push
 * nothing and take effect when they are read. Components are looked up on each call, and a missing
 * one is skipped.
 */
#include "game/world/stats/entity_stat_modifier_collection.h"

#include "engine/fog/fog_of_war_unit.h"
#include "game/combat/attacker_component.h"
#include "game/data/entities/entity_type.h"
#include "game/data/game_formula.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_collecting_behaviour.h"
#include "game/survival/actors/survival_consumption_behaviour.h"
#include "game/survival/resources/survival_deployable.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/world/entity/hit_point.h"
#include "game/world/units/unit.h"

namespace tide {

EntityStatModifierCollection::EntityStatModifierCollection(Handle<Entity> entity) : entity(entity) {
  using Stats = EntityStatModifierCollection;
  // The actions hold `this`, which is why the collection must not be copied.
  visionMultiplier.SetUpdateAction({this, &Stats::UpdateVision});
  hpMultipliers.SetUpdateAction({this, &Stats::UpdateMaxHp});
  // Both speed stats share one action, because the maximum speed is worked out afresh from the
  // entity whichever of them changed.
  movementSpeedMultiplier.SetUpdateAction({this, &Stats::UpdateMovementSpeed});
  weaponMovementSpeedMultiplier.SetUpdateAction({this, &Stats::UpdateMovementSpeed});
  collectingSpeedMultiplier.SetUpdateAction({this, &Stats::UpdateCollectingTime});
  // No component stores the damage stats, so a change is only announced.
  damageMultipliers.SetUpdateAction({this, &Stats::Announce});
  defenseDamageAdditiveMultiplier.SetUpdateAction({this, &Stats::Announce});
  noHunger.SetUpdateAction({this, &Stats::UpdateHunger});
  unaffectedByTemperature.SetUpdateAction({this, &Stats::UpdateUpkeep});
  upkeepModifier.SetUpdateAction({this, &Stats::UpdateUpkeep});
  weaponDurabilityMultipliers.SetUpdateAction({this, &Stats::UpdateWeaponDurability});
  deployableDurabilityMultipliers.SetUpdateAction({this, &Stats::UpdateDeployableDurability});
  invincible.SetUpdateAction({this, &Stats::UpdateInvincibility});
}

Handle<Unit> EntityStatModifierCollection::unit() const { return entity.As<Unit>(); }

void EntityStatModifierCollection::Announce() { entity->RaiseEntityStatModifierChangedEvent(); }

void EntityStatModifierCollection::UpdateVision() {
  if (const Handle<FogOfWarUnit> eyes = entity->fogUnit()) eyes->radius = GameFormula::GetFogOfWarUnitRadius(*entity);
}

// With `affectCurrentHp`, 50 of 100 hit points under a multiplier of 1.5 become 75 of 150. Without
// it the current value is not rewritten, and clamping is off while the maximum changes.
void EntityStatModifierCollection::UpdateMaxHp() {
  const Handle<HitPoint> hp = entity->hitPoint();
  if (!hp) return;
  // Must be read before the maximum changes, or the old share is lost.
  const float share = hp->NormalizedValue();
  if (!hpMultipliers.affectCurrentHp) hp->ClampHealth = false;
  hp->SetMaxValue(entity->maxHp() * hpMultipliers.CalculateMultiplier());
  if (hpMultipliers.affectCurrentHp) hp->SetValue(share * hp->maxValue());
  hp->ClampHealth = true;
  Announce();
}

// A unit that cannot move gets neither the new speed nor the announcement.
void EntityStatModifierCollection::UpdateMovementSpeed() {
  if (!unit() || !unit()->CanMove()) return;
  if (const auto controller = unit()->movementController)
    controller->maxSpeed = GameFormula::GetUnitMovementMaxSpeed(*entity);
  Announce();
}

void EntityStatModifierCollection::UpdateCollectingTime() {
  if (!unit() || !entity->HasProperty(EntityPropertyFlag::Collect)) return;
  if (const Handle<SurvivalActorBehaviour> actor = unit()->survivalActor; actor && actor->collect) {
    actor->collect->UpdateActionTime(GameFormula::GetCollectingTimeModifier(*this));
  }
  Announce();
}

// Serves temperature, upkeep and hunger alike. It raises no event; `UpdateHunger` adds that
// itself.
void EntityStatModifierCollection::UpdateUpkeep() {
  const Handle<SurvivalActorBehaviour> actor = unit() ? unit()->survivalActor : nullptr;
  if (actor && actor->consumption) actor->consumption->UpdateUpkeep();
}

// Rescales the equipped item and keeps its share of wear. With a base of 100 and a multiplier of
// 1.5, 60 of 100 becomes 90 of 150; a second run finds the same share of 0.6 and changes nothing,
// and without the buff it returns to 60 of 100.
void EntityStatModifierCollection::UpdateWeaponDurability() {
  const Handle<SurvivalActorBehaviour> actor = unit() ? unit()->survivalActor : nullptr;
  const Ref<SurvivalWeaponData> item = actor ? actor->equippedWeapon() : nullptr;
  if (!item || item->isUnbreakable()) return;
  const bool inUse = actor->GetWeaponComponent(item) == unit()->activeWeapon();
  // The buff counts only while the item is the active weapon; otherwise the item goes back to its
  // plain base.
  const float multiplier = inUse ? weaponDurabilityMultipliers.GetValue() : 1;
  const auto base = static_cast<float>(GameFormula::GetWeaponInitialDurability(*item->weaponConfig()));
  // An item with no initial durability yet is measured against the base. The cap keeps the share
  // from exceeding a full item.
  const float share = std::min(item->durability() / (item->initDurability > 0 ? item->initDurability : base), 1.0f);
  item->SetDurability(multiplier * base * share);
  item->initDurability = multiplier * base;
}

void EntityStatModifierCollection::UpdateDeployableDurability() {
  const Handle<SurvivalDeployable> deployable = unit() ? unit()->GetComponentInChildren<SurvivalDeployable>() : nullptr;
  if (!deployable || !unit()->activeWeapon()) return;
  // Starts from the configured durability, so repeated changes do not compound: 50 at 1.2 gives 60
  // each time.
  deployable->durability =
      unit()->activeWeapon()->weaponConfig->durability * deployableDurabilityMultipliers.GetValue();
}

void EntityStatModifierCollection::UpdateHunger() {
  if (!unit()) return;
  UpdateUpkeep();
  Announce();
}

void EntityStatModifierCollection::UpdateInvincibility() {
  // Overlapping causes are safe to end in any order: the flag stays set until the last true buff
  // is gone.
  if (const Handle<HitPoint> hp = entity->hitPoint()) hp->Invincible = invincible;
}

}  // namespace tide
