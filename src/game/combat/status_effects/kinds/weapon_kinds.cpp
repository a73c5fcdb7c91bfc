/*
 * Applies effects that concern weapons, mainly to whichever weapon the unit has active.
 * AddWeaponModifier registers a modifier on the unit; its predicate picks weapons, its apply
 * action runs a WeaponChange and keeps the Undo, and its exit action runs that Undo. Each
 * WeaponChange therefore deals with one weapon and returns how to take the change back. The
 * remaining functions act on the entity's stats, mark the weapon active at that moment, or,
 * through WeaponSwitch, lend the unit a weapon for one state.
 */
#include "game/combat/attacker_component.h"
#include "game/combat/status_effects/kinds/kinds.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/combat/weapon_modifier.h"
#include "game/combat/weapon_stat_modifier_collection.h"
#include "game/core/random_util.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide::StatusEffectKinds {

namespace {

using WeaponChange = Undo (*)(const Args&, AttackerComponent&);
using WeaponStats = WeaponStatModifierCollection;

/// Makes `change` to the unit's active weapon, whenever that is one that the row names.
Undo AddWeaponModifier(const Args& args, WeaponChange change) {
  const Handle<Unit> unit = args.unit();
  if (!unit) return nullptr;
  const auto filter = args.GetParameters<StatusEffectConfig::AddWeaponModifierParams>();
  // Shared by the apply and exit actions: it holds the Undo for the weapon changed last.
  const Ref<Undo> held = MakeRef<Undo>();
  const auto modifier = MakeRef<WeaponModifier>();
  modifier->predicate = [filter](AttackerComponent& weapon) {
    return weapon.weaponConfig && filter->GetPredicate()(*weapon.weaponConfig);
  };
  modifier->modifierApplyAction = {args.statusEffect,
                                   [args, change, held](AttackerComponent& weapon) { *held = change(args, weapon); }};
  // The Undo is taken out before it runs, so a second exit cannot take the same change back again.
  modifier->modifierExitAction = {nullptr, [held] { std::exchange(*held, nullptr)(); }};
  unit->AddWeaponModifier(modifier);
  return {unit, [unit, modifier] { unit->RemoveWeaponModifier(modifier); }};
}

template <auto Stat>
Undo BuffWeaponStat(const Args& args, AttackerComponent& weapon) {
  const Handle<WeaponStats> stats = weapon.statModifiers;
  return AddBuff(stats, (*stats).*Stat, args.config()->tag, args.GetValue());
}

Undo AddBonusDamage(const Args& args, AttackerComponent& weapon) {
  const auto add = [entity = args.entity, &weapon](int amount) {
    weapon.bonusDamage += amount;
    entity->RaiseEntityStatModifierChangedEvent();
  };
  // Fixed at this moment, so that the Undo takes off the same amount even if the weapon's damage
  // changes: a value of 0.25 on a damage of 40 adds 10 and later removes 10.
  const int bonus = ToInt(args.GetValue() * weapon.damage);
  add(bonus);
  return {&weapon, [add, bonus] { add(-bonus); }};
}

// The multiplier sits on the entity; the weapon only decides when it applies.
Undo BuffDurability(const Args& args, AttackerComponent&) {
  return AddBuff(args.statModifiers, args.statModifiers->weaponDurabilityMultipliers, args.GetValue());
}

Undo AddEffectOnHit(const Args& args, AttackerComponent& weapon) {
  const float probability = args.statusEffect->data->GetOverridedParameterValue("probability");
  const auto parameters = args.config()->GetParameters<StatusEffectConfig::WeaponOnHitStatusEffectActionParams>();
  if (!parameters) {
    Log::Error("Status effect data incorrect: {}", args.config()->id);
    return nullptr;
  }
  const auto onDamage = [args, probability, parameters](const DamageEventArgs& hit) {
    // With a probability of 0.25 a roll of 0.2 adds the effect and one of 0.3 does not.
    if (RandomUtil::GetRandomFloat(0, 1) > probability) return;
    const bool onSelf = parameters->target == WeaponOnHitStatusEffectTarget::Source;
    const Handle<Entity> bearer = onSelf ? args.entity : hit.damageInfo.target;
    // Each hit that gets this far makes a new child effect, unless the bearer is gone or has no
    // effect handler.
    if (bearer && bearer->effectHandler()) bearer->effectHandler()->AddStatus(args.CreateChild(parameters->effectId));
  };
  return Listen(Handle(&weapon), weapon.DamageDealt, {args.statusEffect, onDamage});
}

Undo Hasten(const Args& args) {
  const Handle<EntityStatModifierCollection> stats = args.statModifiers;
  const Undo movement = AddBuff(stats, stats->movementSpeedMultiplier, args.GetValue());
  const Undo collecting = AddBuff(stats, stats->collectingSpeedMultiplier, args.GetValue());
  // Only the attack cooldown depends on the active weapon and the row's weapon filter; movement
  // and collecting are buffed regardless of the weapon.
  const Undo attacking = AddWeaponModifier(args, BuffWeaponStat<&WeaponStats::attackCooldownMultiplier>);
  return UndoBoth(UndoBoth(movement, collecting), attacking);
}

template <bool AttackerComponent::* Flag>
void SetOnActiveWeapon(const Args& args) {
  const Handle<Unit> unit = args.unit();
  // Marks only the weapon that is active now. A unit without an active weapon is left alone.
  if (unit && unit->activeWeapon()) (*unit->activeWeapon()).*Flag = true;
}

Undo PierceArmors(const Args& args) {
  const auto parameters = args.GetParameters<StatusEffectConfig::ExtraDamageToCertainArmorParams>();
  Undo undo;
  for (const auto& [armorId, bonus] : parameters->damageMultilplierLookup) {
    // The Undo keeps a reference to this entry, so the entry must stay in place until the buff is
    // removed.
    MultiplierSet& multipliers = args.statModifiers->specificArmorDamageMultiplierLookup[armorId];
    undo = UndoBoth(undo, AddBuff(args.statModifiers, multipliers, args.config()->tag, bonus));
  }
  return undo;
}

/// Hands a unit a special weapon once it has been in a given state for a while, until it leaves that state.
class WeaponSwitch : public Object {
 public:
  explicit WeaponSwitch(const Args& args)
      : args_(args), parameters_(args.GetParameters<StatusEffectConfig::UnitStateSwitchWeapon>()) {}

  void Start() {
    args_.entity->EntityStateChanged.Add(this, &WeaponSwitch::OnStateChanged);
    // A unit already in the wanted state raises no change event on entering it, so the present
    // state is handled here.
    HandleState(args_.entity->entityState());
  }

  void Stop() {
    // Listening ends first, so that no state change can start the timer again after SwitchBack.
    args_.entity->EntityStateChanged.RemoveAll(this);
    SwitchBack();
  }

 private:
  void OnStateChanged(const EntityStateChangedEventArgs& change) { HandleState(change.to); }

  void HandleState(const std::string& state) {
    // The same state reported twice must not restart the delay. The last state starts out empty,
    // so the first call gets through.
    if (std::exchange(lastState_, state) == state) return;
    // Stops a delay still running as well, so a unit that leaves the state early gets no weapon.
    SwitchBack();
    if (lastState_ == parameters_->state)
      args_.statusEffect->StartIntervalTimer({this, &WeaponSwitch::SwitchIn}, parameters_->delay);
  }

  void SwitchIn() {
    // Stopping the interval timer at its first tick turns it into a single delay.
    args_.statusEffect->StopIntervalTimer();
    const Handle<Unit> unit = args_.unit();
    const Ref<WeaponConfig> config = GameConfigManager::Instance()->weaponConfig[parameters_->weapon];
    weapon_ = config ? unit->AddWeapon(config, true, true) : nullptr;
    if (!weapon_) return;
    unit->SetActiveWeapon(weapon_);
    if (unit->survivalActor) unit->survivalActor->ChangeWeaponTransform(weapon_);
    unit->SetEntityState(EntityFsmStateName::Idle);
  }

  void SwitchBack() {
    args_.statusEffect->StopIntervalTimer();
    // Cleared before the weapon is destroyed, so a call that comes in meanwhile finds nothing left
    // to destroy.
    if (weapon_) args_.unit()->DestroyWeapon(std::exchange(weapon_, nullptr));
  }

  Args args_;
  Ref<StatusEffectConfig::UnitStateSwitchWeapon> parameters_;
  std::optional<std::string> lastState_;
  Handle<AttackerComponent> weapon_;
};

Undo SwitchWeaponInState(const Args& args) {
  if (!args.unit()) return nullptr;
  const auto weaponSwitch = MakeRef<WeaponSwitch>(args);
  weaponSwitch->Start();
  // The Undo's function holds a reference to the switch, which keeps it alive for as long as it
  // may be needed.
  return {args.entity, [weaponSwitch] { weaponSwitch->Stop(); }};
}

}  // namespace

void SetWeaponHandlers(StatusEffectActions& actions) {
  const auto modify = [&](WeaponChange change) {
    // The change is copied, since the handler outlives this function.
    actions.SetReversible([change](const Args& args) { return AddWeaponModifier(args, change); });
  };
  using enum StatusEffectType;
  switch (actions.type) {
    case WeaponCooldownBuff: return modify(BuffWeaponStat<&WeaponStats::attackCooldownMultiplier>);
    case WeaponBonusDamage: return modify(AddBonusDamage);
    case WeaponDamageMultiplier: return modify(BuffWeaponStat<&WeaponStats::damageMultipliers>);
    case WeaponDurability: return modify(BuffDurability);
    case WeaponDamageDealtAddStatusEffect: return modify(AddEffectOnHit);
    case WeaponEffectRadiusModifier: return modify(BuffWeaponStat<&WeaponStats::effectRadiusModifier>);
    case WeaponDefenseMultiplier: return modify(BuffWeaponStat<&WeaponStats::defenseAdditiveMultiplier>);
    case WeaponRangeModifier: return modify(BuffWeaponStat<&WeaponStats::rangeModifier>);
    case ActionSpeedBuff: return actions.SetReversible(Hasten);
    case SkipDurabiltyConsumption:
      return actions.SetOneWay(SetOnActiveWeapon<&AttackerComponent::skipNextDurabilityConsumption>);
    case SkipCD: return actions.SetOneWay(SetOnActiveWeapon<&AttackerComponent::skipNextCD>);
    case ExtraDamageToCertainArmor: return actions.SetReversible(PierceArmors);
    case UnitStateSwitchWeapon: return actions.SetReversible(SwitchWeaponInState);
    default: return;
  }
}

}  // namespace tide::StatusEffectKinds
