#pragma once

#include "game/combat/attack_damage_info.h"
#include "game/combat/weapon_events.h"
#include "game/world/entity/action_target.h"
#include "game/world/entity/rts_entity_behavior.h"
#include "game/world/game_utils.h"
#include "game/world/registry/entity_query.h"

namespace tide {

class IIntervalAction;
class OnHitEffect;
class Timer;
class TimerIntervalAction;
class WeaponConfig;
class WeaponStatModifierCollection;

/// A weapon. It runs one attack at a time, as its interval in parallel with a sequence of hit steps, and then
/// cools down. This base hits its target at each step; the kinds in weapons/ replace parts of that.
class AttackerComponent : public RTSEntityBehavior {
  REFLECTED(AttackerComponent, RTSEntityBehavior)

 public:
  Event<AttackerComponent&, const AttackStartedEventArgs&> AttackStarted;
  Event<AttackerComponent&, const AttackStoppedEventArgs&> AttackStopped;
  Event<AttackerComponent&, const AttackLaunchedEventArgs&> AttackFirstLaunched;
  Event<AttackerComponent&, const AttackLaunchedEventArgs&> AttackLaunched;
  /// Also when nothing was damaged. A listener's exception reaches the weapon.
  Event<AttackerComponent&, const AttackHitEventArgs&> AttackHit;
  Event<AttackerComponent&, const DamageEventArgs&> DamageDealt;

  // Set-up, driven by the unit.

  void ApplyWeaponConfig(Ref<WeaponConfig> config);
  virtual void InitWeapon();
  virtual void OnEquipped();
  /// Drops every buff on the weapon.
  virtual void OnUnequipped();
  void UpdateRange();

  // Cooldown.

  /// The seconds until it can attack again.
  float cooldown();
  void SetCooldown(float seconds);
  void UpdateCooldownInterval();
  const Ref<Timer>& cooldownTimer();

  // Attacking. While the weapon cools down these answer the instant action and start nothing.

  virtual Ref<IIntervalAction> AttackRoutine(Handle<Entity> victim);
  virtual Ref<IIntervalAction> AttackRoutine(Vec3 point);
  Ref<IIntervalAction> AttackRoutine();
  /// Waits out the cooldown; none if there is none left.
  Ref<TimerIntervalAction> AttackIdleRoutine();
  virtual void StopAttack();
  virtual bool attackCanBeInterrupted() const;
  virtual bool CanTargetEntity(Handle<Entity> other) const;
  /// What `CanTargetEntity` asks, for judging many targets in a row; none for a weapon that overrides it.
  virtual std::optional<GameUtils::TargetingRule> targetingRule() const;
  virtual bool CanAffectEntity(Handle<Entity> other) const;
  /// Who is credited with the damage.
  virtual Handle<Entity> GetAttackSource() const;

  Handle<Entity> targetEntity() const { return target->entityValue(); }
  void SetTargetEntity(Handle<Entity> victim) { target->SetValue(victim); }
  Vec3 targetPosition() const { return target->positionValue(); }
  void SetTargetPosition(Vec3 point) { target->SetValue(point); }

  /// The model's or the unit's "fire_point", or else the weapon's own object.
  Handle<SceneObject> firingPointTransform();
  Vec3 firingPosition();
  Quat firingRotation();
  /// The model's "store_point", or none.
  Handle<SceneObject> storingPointTransform();

  // Hits and damage.

  void OnHit(Handle<Entity> victim);
  virtual void OnHit(const ActionTarget& victim);
  virtual AttackDamageInfo DealDamage(Handle<Entity> victim);
  /// These two go past whatever a kind does in the first form.
  void DealDamage(Handle<Entity> victim, AttackDamageInfo& info);
  AttackDamageInfo DealDamage(Handle<Entity> victim, int amount);
  virtual AttackDamageInfo GetDamageInfo(Handle<Entity> victim);
  void HandleAttackLaunched(int index);
  void RaiseAttackFirstLaunchedEvent() { AttackFirstLaunched.SafeInvoke(*this, {}); }
  void RaiseAttackLaunchedEvent() { AttackLaunched.SafeInvoke(*this, {}); }
  virtual void RaiseOnHitEvent(const AttackHitEventArgs& args) { AttackHit.Invoke(*this, args); }
  virtual void RaiseDamageDealtEvent(const DamageEventArgs& args) { DamageDealt.SafeInvoke(*this, args); }

  // From the row.

  Ref<WeaponConfig> weaponConfig;
  EntityQuery targetingEntityQuery;
  EntityQuery affectingEntityQuery;
  float damage = 0;
  std::string attackType;
  List<Ref<IWeaponEffect>> damageEffects;
  List<Ref<IWeaponEffect>> launchAttackUserStatusEffects;
  float attackInterval = 0;
  /// Each counted from the step before.
  List<float> damageTiming;
  float cooldownInterval = 0;
  float range = 0;

  /// Set in the template: takes the place of plain damage.
  Handle<OnHitEffect> weaponOnHitEffect;
  Handle<SceneObject> model;
  Ref<WeaponStatModifierCollection> statModifiers;
  Ref<ActionTarget> target;
  /// While it lives, it is credited in place of the owner.
  Handle<Entity> overridedSource;
  int team = 0;
  /// Added after armour.
  int bonusDamage = 0;
  bool isSkill = false;
  bool skipNextCD = false;
  bool skipNextDurabilityConsumption = false;

 protected:
  using Steps = List<Ref<IIntervalAction>>;

  void OnWake() override;
  virtual void StartAttack();
  virtual Ref<IIntervalAction> GetAttackIntervalAction();
  virtual Steps GetAttackActions();
  virtual void GetAttackHitEventInfo(AttackHitEventArgs& args) {}
  virtual void OnTargetDeath();
  virtual void OnAttackSequenceStopped();

  /// One step for each of `damageTiming`, which is told its index.
  Steps TimedSteps(const Action<int>& step);

 private:
  void InitCooldownTimer();
  void ShowAttachments(bool shown);
  Handle<SceneObject> FiringObject();

  Ref<IIntervalAction> attackAction_;
  Ref<TimerIntervalAction> attackIdleAction_;
  Ref<Timer> cooldownTimer_;
  /// The running attack has hit something.
  bool onHit_ = false;
  std::optional<Handle<SceneObject>> firingPoint_;
  Handle<SceneObject> storingPoint_;
};

}  // namespace tide
