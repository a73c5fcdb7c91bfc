/*
 * Takes a weapon through one attack, from the request to the cooldown that follows. AttackRoutine
 * sets the target and, if no cooldown is left, StartAttack runs the attack interval in parallel
 * with the timed hit steps. Each step reads the target anew and sends it through OnHit, which
 * leaves the hit to weaponOnHitEffect or deals the damage itself. When the parallel action stops,
 * OnAttackSequenceStopped clears it and starts the cooldown. ApplyWeaponConfig has to come first,
 * because unequipping, targeting and interruption dereference weaponConfig.
 */
#include "game/combat/attacker_component.h"

#include "engine/physics/collider.h"
#include "game/combat/attackable_component.h"
#include "game/combat/hit_effects/on_hit_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/combat/weapon_effect.h"
#include "game/combat/weapon_stat_modifier_collection.h"
#include "game/core/timing/interval_action.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_formula.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

// Blank ids are dropped, so a row with one id and one blank entry gives a single effect.
List<Ref<IWeaponEffect>> StatusEffectsOf(const List<std::string>& ids) {
  List<Ref<IWeaponEffect>> effects;
  for (const std::string& id : ids) {
    if (!id.empty()) effects.Add(MakeRef<WeaponStatusEffect>(id));
  }
  return effects;
}

// With both values None the query stays as it was. Otherwise it is replaced whole, so a row that
// sets just the type also clears an earlier property flag.
void Restrict(EntityQuery& query, EntityType type, EntityPropertyFlag property) {
  if (type != EntityType::None || property != EntityPropertyFlag::None)
    query = {.entityType = type, .propertyFlag = property};
}

}  // namespace

REFLECT(AttackerComponent) { FIELD_AS("onHitEffect", weaponOnHitEffect); }

void AttackerComponent::OnWake() {
  statModifiers = MakeRef<WeaponStatModifierCollection>(this);
  target = MakeRef<ActionTarget>(Action<Entity&, const EntityDeathEventArgs&>(this, &AttackerComponent::OnTargetDeath));
}

// A cooldown timer that already exists keeps its Interval here; UpdateCooldownInterval is what
// carries a new interval over to it.
void AttackerComponent::ApplyWeaponConfig(Ref<WeaponConfig> config) {
  weaponConfig = config;
  damage = config->damage;
  attackType = config->attackType;
  UpdateRange();
  attackInterval = config->attackInterval;
  damageTiming = config->damageTiming;
  cooldownInterval = config->cooldownInterval;
  damageEffects = StatusEffectsOf(config->statusEffectIds);
  launchAttackUserStatusEffects = StatusEffectsOf(config->userStatusEffectIds);
  Restrict(targetingEntityQuery, config->targetingEntityType, config->targetingProperty);
  Restrict(affectingEntityQuery, config->affectingEntityType, config->affectingProperty);
}

void AttackerComponent::InitWeapon() {
  if (entity()) team = entity()->team();
  // The test goes through the virtual CanAffectEntity at the time of the hit, so it follows an
  // override and the query as it then stands.
  if (weaponOnHitEffect) weaponOnHitEffect->Init(this, [this](Handle<Entity> other) { return CanAffectEntity(other); });
}

void AttackerComponent::OnEquipped() { ShowAttachments(true); }

void AttackerComponent::OnUnequipped() {
  StopAttack();
  ShowAttachments(false);
  if (weaponConfig->removeStatusEffectWhenUnequip && entity()->effectHandler()) {
    for (const std::string& id : weaponConfig->userStatusEffectIds)
      entity()->effectHandler()->RemoveStatusByConfigId(id);
  }
  statModifiers = MakeRef<WeaponStatModifierCollection>(this);
}

// Children that carry a Collider keep their active state whether the weapon is shown or hidden.
void AttackerComponent::ShowAttachments(bool shown) {
  for (const Handle<SceneObject>& child : object()->children()) {
    if (!child->GetComponent<Collider>()) child->SetActive(shown);
  }
}

void AttackerComponent::UpdateRange() { range = GameFormula::GetWeaponRange(*this); }

// Created on first use, so it takes the cooldownInterval of that moment.
const Ref<Timer>& AttackerComponent::cooldownTimer() {
  if (!cooldownTimer_) InitCooldownTimer();
  return cooldownTimer_;
}

void AttackerComponent::InitCooldownTimer() {
  cooldownTimer_ = MakeRef<Timer>();
  // A new weapon is ready at once.
  cooldownTimer_->Interval = cooldownTimer_->ElapsedTime = cooldownInterval;
}

float AttackerComponent::cooldown() { return std::max(0.0f, cooldownTimer()->Interval - cooldownTimer()->ElapsedTime); }

// Moves the elapsed time so that `seconds` remain: with an Interval of 5, asking for 2 sets 3
// elapsed. The floor at zero means that no more than the full Interval can remain.
void AttackerComponent::SetCooldown(float seconds) {
  cooldownTimer()->ElapsedTime = std::max(0.0f, cooldownTimer()->Interval - seconds);
  cooldownTimer()->Start();
}

// The elapsed time is kept, so the remainder shifts with the interval. At 3 seconds elapsed, a
// change from 4 to 6 leaves 3 to wait, and a change to 2 leaves none. A longer interval can bring
// back a cooldown that was over, hence the Start.
void AttackerComponent::UpdateCooldownInterval() {
  cooldownInterval = GameFormula::GetWeaponAttackCooldown(*this);
  cooldownTimer()->Interval = cooldownInterval;
  if (cooldown() > 0) cooldownTimer()->Start();
  if (!attackIdleAction_) return;
  attackIdleAction_->ActionTimer()->Interval = cooldownInterval;
  attackIdleAction_->ActionTimer()->Start();
}

// The target is set before the cooldown is checked, so it changes even when no attack starts.
Ref<IIntervalAction> AttackerComponent::AttackRoutine(Handle<Entity> victim) {
  SetTargetEntity(victim);
  return AttackRoutine();
}

Ref<IIntervalAction> AttackerComponent::AttackRoutine(Vec3 point) {
  SetTargetPosition(point);
  return AttackRoutine();
}

Ref<IIntervalAction> AttackerComponent::AttackRoutine() {
  if (cooldown() > 0) return TimerIntervalAction::instantAction();
  StartAttack();
  return attackAction_;
}

// A new wait replaces the one before it, and StartAttack stops whichever is still held.
Ref<TimerIntervalAction> AttackerComponent::AttackIdleRoutine() {
  if (cooldown() <= 0) return nullptr;
  if (attackIdleAction_) attackIdleAction_->Stop();
  const auto wait = attackIdleAction_ = MakeRef<TimerIntervalAction>(nullptr, cooldown());
  wait->Start();
  return wait;
}

void AttackerComponent::StartAttack() {
  if (attackIdleAction_) std::exchange(attackIdleAction_, nullptr)->Stop();
  onHit_ = false;
  const Steps parts{GetAttackIntervalAction(), MakeRef<SequenceIntervalAction>(GetAttackActions())};
  // The old attack is stopped before the new one is stored, because OnAttackSequenceStopped sets
  // attackAction_ to null and would otherwise wipe the new attack.
  if (const Ref<IIntervalAction> running = attackAction_; running && running->IsExecuting()) running->Stop();
  const Ref<IIntervalAction> attack = attackAction_ = MakeRef<ParallelIntervalAction>(parts);
  // Subscribed before Start, so that an attack that ends at once still gets its cooldown.
  attack->actionStopped.Add(this, &AttackerComponent::OnAttackSequenceStopped);
  attack->Start();
  AttackStarted.SafeInvoke(*this, {});
}

// Lasts one scaled frame longer than attackInterval: an interval of 1 with a delta of 0.02 and a
// scale of 2 gives 1.04.
Ref<IIntervalAction> AttackerComponent::GetAttackIntervalAction() {
  return MakeRef<TimerIntervalAction>(nullptr, attackInterval + Time::delta() * Time::scale());
}

// The steps run in sequence, so timings of 0.3 and 0.2 hit at 0.3 and 0.5 seconds. An empty
// damageTiming gives no steps, and the attack then passes without a hit.
AttackerComponent::Steps AttackerComponent::TimedSteps(const Action<int>& step) {
  Steps steps;
  for (int i = 0; i < damageTiming.count(); ++i) {
    steps.Add(MakeRef<TimerIntervalAction>(Action<>(this, [step, i] { step(i); }), damageTiming[i]));
  }
  return steps;
}

// A step that finds no target entity does nothing and raises no event. Otherwise the hit comes
// before the launch events.
AttackerComponent::Steps AttackerComponent::GetAttackActions() {
  return TimedSteps({this, [this](int index) {
                       if (!targetEntity()) return;
                       OnHit(targetEntity());
                       HandleAttackLaunched(index);
                     }});
}

// The user's effects and the first-launch event belong to step 0 alone, so an attack with several
// hits brings them once. If step 0 had no target, later steps do not make up for them.
void AttackerComponent::HandleAttackLaunched(int index) {
  if (index == 0) {
    if (const Handle<AttackableComponent> user = entity()->attackable()) {
      for (const Ref<IWeaponEffect>& effect : launchAttackUserStatusEffects.Copy())
        effect->ApplyEffect(*user, entity());
    }
    RaiseAttackFirstLaunchedEvent();
  }
  RaiseAttackLaunchedEvent();
}

// Under BeforeHit the attack can be broken off until its first OnHit; StartAttack resets that
// mark. A rule other than these two forbids it throughout.
bool AttackerComponent::attackCanBeInterrupted() const {
  const AttackInterruptType rule = weaponConfig->attackInterruptType;
  return rule == AttackInterruptType::Always || (rule == AttackInterruptType::BeforeHit && !onHit_);
}

void AttackerComponent::OnTargetDeath() {
  if (attackCanBeInterrupted()) StopAttack();
}

void AttackerComponent::StopAttack() {
  // The local reference keeps the action alive while OnAttackSequenceStopped clears the field.
  if (const Ref<IIntervalAction> attack = attackAction_) attack->Stop();
}

// An attack that was broken off costs a full cooldown too. skipNextCD is used up here, so it
// spares one cooldown. The field is cleared before AttackStopped, so a listener may start another
// attack without losing it.
void AttackerComponent::OnAttackSequenceStopped() {
  attackAction_ = nullptr;
  if (!std::exchange(skipNextCD, false)) cooldownTimer()->Restart();
  AttackStopped.SafeInvoke(*this, {});
}

void AttackerComponent::OnHit(Handle<Entity> victim) { OnHit(ActionTarget(victim)); }

void AttackerComponent::OnHit(const ActionTarget& victim) {
  // Set before any damage is dealt, so a target that dies from this very hit no longer interrupts
  // a BeforeHit attack.
  onHit_ = true;
  AttackHitEventArgs args{.entity = victim.entityValue(), .hit = victim.targetPosition()};
  GetAttackHitEventInfo(args);
  if (weaponOnHitEffect) {
    weaponOnHitEffect->OnHit(victim);
  } else if (args.entity) {
    DealDamage(args.entity);
  }
  RaiseOnHitEvent(args);
}

AttackDamageInfo AttackerComponent::DealDamage(Handle<Entity> victim) {
  AttackDamageInfo info = GetDamageInfo(victim);
  DealDamage(victim, info);
  return info;
}

// AttackBy works on the caller's own info, so DamageDealt and the caller see what the victim made
// of it. A victim without an attackable part takes nothing and raises no event.
void AttackerComponent::DealDamage(Handle<Entity> victim, AttackDamageInfo& info) {
  if (!victim || !victim->attackable()) return;
  victim->attackable()->AttackBy(info);
  RaiseDamageDealtEvent({info});
}

// Replaces the formula's damage and nothing else: an amount of 10 on a weapon with a bonusDamage
// of 3 still carries the 3, the attack type and the effects.
AttackDamageInfo AttackerComponent::DealDamage(Handle<Entity> victim, int amount) {
  if (!victim) return AttackDamageInfo::NoDamage();
  AttackDamageInfo info = GetDamageInfo(victim);
  info.damage = static_cast<float>(amount);
  DealDamage(victim, info);
  return info;
}

AttackDamageInfo AttackerComponent::GetDamageInfo(Handle<Entity> victim) {
  const Handle<Entity> source = GetAttackSource();
  return {.source = source,
          .target = victim,
          .weapon = this,
          .damage = GameFormula::GetWeaponDamage(source.get(), victim, *this),
          .bonusDamage = static_cast<float>(bonusDamage),
          .attackType = attackType,
          .damageEffects = damageEffects};
}

Handle<Entity> AttackerComponent::GetAttackSource() const {
  return RTSExtensions::IsValid(overridedSource) ? overridedSource : entity();
}

bool AttackerComponent::CanTargetEntity(Handle<Entity> other) const {
  return GameUtils::CanWeaponTargetEntity(*weaponConfig, GetAttackSource(), other, targetingEntityQuery);
}

std::optional<GameUtils::TargetingRule> AttackerComponent::targetingRule() const {
  return GameUtils::TargetingRule(weaponConfig->targetingType, GetAttackSource(), targetingEntityQuery);
}

bool AttackerComponent::CanAffectEntity(Handle<Entity> other) const {
  return GameUtils::CanWeaponAffectEntity(*weaponConfig, GetAttackSource(), other, affectingEntityQuery);
}

// The first answer is kept, even when it is the fallback to the weapon's own object, so a model
// assigned after that call is not searched.
Handle<SceneObject> AttackerComponent::firingPointTransform() {
  if (!firingPoint_) {
    const Handle<SceneObject> holder = model ? model : unit() ? unit()->object() : nullptr;
    const Handle<SceneObject> found = holder ? holder->FindRecursive("fire_point") : nullptr;
    firingPoint_ = found ? found : object();
  }
  return *firingPoint_;
}

Handle<SceneObject> AttackerComponent::FiringObject() {
  if (const Handle<SceneObject> point = firingPointTransform()) return point;
  return unit() && unit()->IsHero() ? unit()->itemTransform() : nullptr;
}

Vec3 AttackerComponent::firingPosition() { return FiringObject() ? FiringObject()->position() : entity()->position(); }

Quat AttackerComponent::firingRotation() { return (FiringObject() ? FiringObject() : entity()->object())->rotation(); }

// Unlike the firing point, a failed search is not remembered and runs again at the next call.
Handle<SceneObject> AttackerComponent::storingPointTransform() {
  if (!storingPoint_ && model) storingPoint_ = model->FindRecursive("store_point");
  return storingPoint_;
}

}  // namespace tide
