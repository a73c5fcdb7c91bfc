/*
 * Carries out damage, healing and revival effects. Some act once per call; poison and healing
 * while unhurt repeat on the effect's interval timer; revival and shared healing items listen for
 * an event and act when it is raised. Poison and healing change the hit points directly, while the
 * strikes send an attack through the attackable component, with the effect's source as the
 * attacker.
 */
#include "game/combat/attackable_component.h"
#include "game/combat/status_effects/kinds/kinds.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/game_utils.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide::StatusEffectKinds {

namespace {

/// None for a dead entity too.
Handle<HitPoint> HitPointsOf(const Args& args) {
  return args.entity && !args.entity->isDead() ? args.entity->hitPoint() : nullptr;
}

Undo PoisonEntity(const Args& args) {
  const auto parameters = args.GetParameters<StatusEffectConfig::PoisonParams>();
  const auto tick = [args, parameters] {
    // The hit points are fetched at each tick, so the poison does nothing to an entity that has
    // died since.
    if (const Handle<HitPoint> hp = HitPointsOf(args)) hp->Subtract(parameters->damage, args.config()->id);
  };
  args.statusEffect->StartIntervalTimer({args.statusEffect, tick}, parameters->interval);
  return {args.statusEffect, &StatusEffect::StopIntervalTimer};
}

void Heal(const Args& args) {
  if (const Handle<HitPoint> hp = HitPointsOf(args)) hp->Add(args.GetValue(hp->maxValue()), args.config()->id);
}

void HealWhileUnhurt(const Args& args) {
  if (!args.unit()) return;
  const auto parameters = args.GetParameters<StatusEffectConfig::RecoverHPWithoutBeingHitParams>();
  const auto tick = [args, parameters] {
    const double hurtAt = args.entity->lastDamageReceivedTime();
    const double now = SurvivalTimeManager::Instance()->ElapsedRealTime();
    // A negative time counts as not hurt yet. The comparison is strict: with a duration of 5 and a
    // hit at 100, a tick at 105 does not heal and one at 106 does.
    if (hurtAt < 0 || now - hurtAt > parameters->withoutBeingHitDuration) Heal(args);
  };
  args.statusEffect->StartIntervalTimer({args.entity, tick}, parameters->interval);
}

void Strike(const Args& args, float multiplier) {
  if (!args.entity->attackable()) return;
  AttackDamageInfo blow{
      .source = args.statusEffect->source(), .target = args.entity, .damage = args.GetValue() * multiplier};
  args.entity->attackable()->AttackBy(blow);
}

void StrikeWithMultiplier(const Args& args) {
  const Handle<Entity> source = args.statusEffect->source();
  // With no source the blow keeps its plain value.
  Strike(args, source ? source->statModifiers->damageMultipliers.CalculateMultiplier() : 1);
}

void StrikeAndDie(const Args& args) {
  // The blow comes first, so that its source has not yet been killed when it is dealt.
  Strike(args, 1);
  if (const Handle<Entity> source = args.statusEffect->source()) source->KillIt();
}

// This runs inside the change of the hit points, before they are tested for death.
Undo ReviveAtZero(const Args& args) {
  const auto onChange = [args](const HpModifiedEventArgs& change) {
    if (change.value > 0) return;
    const float revives = args.GetValue();
    // Counted in the effect's custom data, so the number lasts from one change to the next. With a
    // value of 2, the first fall to 0 sets it to 1 and refills the hit points; the second sets it
    // to 2, refills them and ends the effect. A value of 0 ends the effect with no refill.
    int& used = args.customData().customCounter;
    if (revives > used) {
      ++used;
      args.entity->hitPoint()->SetValue(args.entity->hitPoint()->maxValue());
    }
    if (revives <= used) args.statusEffect->Exit();
  };
  return Listen(args.entity, args.entity->EntityHpModified, {args.statusEffect, onChange});
}

void SpreadHealing(const Args& args, const HealingItemUsedEventArgs& use) {
  const auto parameters = args.GetParameters<StatusEffectConfig::HealingItemAuraParams>();
  const auto affected = [&](Entity& entity) {
    return GameUtils::CanStatusEffectAffectEntity(*args.statusEffect, &entity);
  };
  const Vec3 center = use.source->entity()->object()->position();
  for (const Handle<Entity>& entity : GameUtils::QueryEntityNearby(center, parameters->radius, affected)) {
    // A percentage is taken of each receiver's own maximum: 0.2 of 100 gives 20, and a parameter
    // value of 0.5 then makes it 10.
    const float amount = use.value > 0 ? use.value : use.percentage * entity->hitPoint()->maxValue();
    entity->hitPoint()->Add(amount * parameters->value, args.config()->id);
  }
}

Undo ShareHealingItems(const Args& args) {
  const Handle<SurvivalActorBehaviour> actor = args.unit() ? args.unit()->survivalActor : nullptr;
  if (!actor) return nullptr;
  return Listen(actor, actor->HealingItemUsed,
                {args.statusEffect, [args](const HealingItemUsedEventArgs& use) { SpreadHealing(args, use); }});
}

}  // namespace

void SetHealthHandlers(StatusEffectActions& actions) {
  using enum StatusEffectType;
  switch (actions.type) {
    case Poison: return actions.SetReversible(PoisonEntity);
    case RecoverHP: return actions.SetOneWay(Heal);
    case RecoverHPWithoutBeingHit: return actions.SetOneWay(HealWhileUnhurt);
    case DealDamage: return actions.SetOneWay(StrikeWithMultiplier);
    case DealDamageSuicide: return actions.SetOneWay(StrikeAndDie);
    case Revive: return actions.SetReversible(ReviveAtZero);
    case HealingItemHealAlly: return actions.SetReversible(ShareHealingItems);
    default: return;
  }
}

}  // namespace tide::StatusEffectKinds
