/*
 * Two kinds of station share an aura and the CanApplyTo filter, but apply their effects
 * differently. Healing works by polling: a repeating timer goes through whoever is in the aura at
 * that moment. Power reacts to crossings, adding a multiplier on entry and removing it on exit.
 * Waking only finds the aura; its radius is set at creation, from the entity's config.
 */
#include "game/world/objects/stations.h"

#include "game/combat/attackable_component.h"
#include "game/core/global_var.h"
#include "game/core/timing/timer.h"
#include "game/world/entity/collision_trigger.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/stats/entity_stat_modifier_collection.h"

namespace tide {

REFLECT(HeroStation) {}

void HeroStation::OnWake() { effectAura = GetComponentInChildren<EffectAura>(); }

void HeroStation::SpreadAura(float radius) {
  effectAura->SetRadius(radius);
  effectAura->collisionTrigger()->mask = GlobalVar::LayerMasks::entityLayer();
}

bool HeroStation::CanApplyTo(Handle<Entity> other) const {
  return RTSExtensions::IsValid(other) && other->IsHero() && other->team() == entity()->team();
}

REFLECT(HealingStation) {}

void HealingStation::OnEntityCreated() {
  parameters_ = entity()->entityConfig()->GetParameters<EntityConfig::HealingStationParams>();
  SpreadAura(parameters_->radius);
  timer_ = Timer::StartSimpleTimerForever({this, &HealingStation::ExecuteHealingEffect}, parameters_->interval);
}

void HealingStation::OnEntityDisappearing() {
  // The timer repeats without end, so it has to be stopped here or it would go on calling a
  // station that is leaving.
  if (timer_) timer_->Stop();
}

void HealingStation::ExecuteHealingEffect() {
  for (const Handle<Entity>& hero : effectAura->affectingEntities()) {
    if (!CanApplyTo(hero) || !hero->attackable()) continue;
    const Handle<HitPoint> hp = hero->attackable()->hp();
    // A positive amount wins; otherwise the percentage is a fraction of maximum health, so 0.05 of
    // 200 heals 10.
    hp->Add(parameters_->amount > 0 ? parameters_->amount : parameters_->percentage * hp->maxValue(),
            hero->entityConfigId());
  }
}

REFLECT(PowerStation) {}

void PowerStation::OnWake() {
  // The base class finds effectAura, so it must run before the subscriptions below.
  Super::OnWake();
  effectAura->EntityEnterAura.Add(this, &PowerStation::OnAuraCrossed);
  effectAura->EntityExitAura.Add(this, &PowerStation::OnAuraCrossed);
}

void PowerStation::OnEntityCreated() {
  parameters_ = entity()->entityConfig()->GetParameters<EntityConfig::PowerStationParams>();
  SpreadAura(parameters_->radius);
}

void PowerStation::OnAuraCrossed(const EffectAura::EntityAuraEventArgs& args) {
  if (!CanApplyTo(args.entity)) return;
  MultiplierSet& damage = args.entity->statModifiers->damageMultipliers;
  if (args.enter) {
    damage.AddBuff(MultiplierSet::Item, parameters_->multiplier);
  } else {
    // Uses the same category and multiplier as on entry, so that it cancels that buff.
    damage.RemoveBuff(MultiplierSet::Item, parameters_->multiplier);
  }
}

}  // namespace tide
