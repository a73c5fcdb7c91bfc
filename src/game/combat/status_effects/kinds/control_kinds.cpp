/*
 * Links control effects such as taunts, stuns, pushback and hiding to the functions that carry
 * them out. SetControlHandlers picks a function by the record's type. Reversible functions change
 * the unit or its stat modifiers and return an Undo that takes the change back; one-way functions
 * return nothing. Several of them first check that the entity is a unit, and otherwise change
 * nothing.
 */
#include "game/combat/attackable_component.h"
#include "game/combat/status_effects/kinds/kinds.h"
#include "game/data/entities/entity_config.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/hit_point.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide::StatusEffectKinds {

namespace {

constexpr float kAggroPriority = 99999;
/// On top of the stun's duration, so that the unit still remembers who hit it.
constexpr float kGrudgeMargin = 0.05f;
constexpr float kInstantCraftingRadius = 5;

Undo Taunt(const Args& args) {
  return AddBuff(args.statModifiers, args.statModifiers->attackTargetPriorityModifier, kAggroPriority);
}

void EndStun(const Args& args) {
  const Handle<Unit> unit = args.unit();
  StatModifierBool& stun = args.statModifiers->stun;
  // Taken off first, so that the test of stun below sees only the other stuns. With two
  // overlapping stuns, the first to end leaves the unit stunned and only the second sends the
  // finish event.
  stun.RemoveBuff();
  // Sending the command again would make a dying unit forget its killer, and so drop no loot.
  if (unit->isDead()) return;
  // A hit at time 10 and a stun with a duration of 2 move the last hit to 12.05.
  if (unit->lastHitBy()) unit->SetLastHitTime(unit->lastHitTime() + (args.config()->duration + kGrudgeMargin));
  if (stun) return;
  unit->FsmSendEventDirectly("StunFinish");
  if (unit->commandReceiver) unit->commandReceiver->ResendCommand();
}

Undo StunUnit(const Args& args) {
  const Handle<Unit> unit = args.unit();
  if (!unit) return nullptr;
  unit->FsmSendEvent(EntityFsm::StateNameToEventName(EntityFsmStateName::Stun));
  args.statModifiers->stun.AddBuff();
  return {args.statModifiers, [args] { EndStun(args); }};
}

void PushUnit(const Args& args) {
  const Handle<Unit> unit = args.unit();
  if (!unit) return;
  const auto parameters = args.GetParameters<StatusEffectConfig::PushbackParams>();
  // Stored before the event is sent, so that they are in place when the event is handled.
  unit->unitData->pushbackSpeed = parameters->speed;
  unit->unitData->pushbackDistance = parameters->distance;
  unit->FsmSendEvent(EntityFsm::StateNameToEventName(EntityFsmStateName::Pushback));
}

void SetHidden(Unit& unit, bool hidden) {
  // The hostile type comes back from the config, not from a value remembered at hiding.
  unit.hostileType = hidden ? HostileType::NonHostile : unit.entityConfig()->hostileType;
  if (unit.attackable()) unit.attackable()->isTargetable = !hidden;
}

Undo HideUnit(const Args& args) {
  const Handle<Unit> unit = args.unit();
  if (!unit) return nullptr;
  SetHidden(*unit, true);
  return {unit, [unit] { SetHidden(*unit, false); }};
}

void FinishNearbyCrafting(const Args& args) {
  const auto finish = [](Handle<Entity> facility) {
    if (const auto production = facility->GetComponentInChildren<SurvivalProductionFacility>())
      production->IncreaseProgress(1);
  };
  args.statusEffect->ExecuteEffectAura(
      kInstantCraftingRadius, [](Handle<Entity> entity) { return entity->IsCraftingFacility(); }, {nullptr, finish});
}

/// Between the two bounds the speed is left as it is: the buffs add to a multiplier of 1, so a neutral one is 0.
float SpeedBuffForHealth(const Args& args) {
  const auto parameters = args.GetParameters<StatusEffectConfig::MovementSpeedHungerParams>();
  const float health = args.entity->hitPoint()->NormalizedValue();
  // With bounds of 0.8 and 0.3, health of 0.8 gives the buff, 0.3 gives 0 and 0.29 gives the
  // debuff.
  if (health >= parameters->buffPercentage) return parameters->buff;
  return health < parameters->debuffPercentage ? parameters->debuff : 0;
}

Undo ChangeSpeedWhenHit(const Args& args) {
  const Handle<AttackableComponent> intake = args.unit() ? args.entity->attackable() : nullptr;
  if (!intake) return nullptr;
  // Shared by the listener and the final Undo, so that the end of the effect removes whichever
  // buff the latest hit left. Before the first hit it is empty, and the speed is unchanged.
  const Ref<Undo> held = MakeRef<Undo>();
  // The old buff goes before the new one is added, so hits do not pile up: at most one buff is in
  // place.
  const auto onHit = [args, held] {
    (*held)();
    *held = AddBuff(args.statModifiers, args.statModifiers->movementSpeedMultiplier, SpeedBuffForHealth(args));
  };
  return UndoBoth(Listen(intake, intake->BeingAttacked, {args.statusEffect, onHit}), {nullptr, [held] { (*held)(); }});
}

}  // namespace

void SetControlHandlers(StatusEffectActions& actions) {
  using enum StatusEffectType;
  switch (actions.type) {
    case DrawAggro: return actions.SetReversible(Taunt);
    case Stun:
    case Freeze: return actions.SetReversible(StunUnit);
    case Pushback: return actions.SetOneWay(PushUnit);
    case Invisible: return actions.SetReversible(HideUnit);
    case InstantFinishCrafting: return actions.SetOneWay(FinishNearbyCrafting);
    case MovementSpeedHunger: return actions.SetReversible(ChangeSpeedWhenHit);
    default: return;
  }
}

}  // namespace tide::StatusEffectKinds
