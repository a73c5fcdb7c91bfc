// The state actions with which a boss rolls, spins, defends and strikes back.

#include "engine/fsm/state_machine.h"
#include "game/combat/attack_target_selector.h"
#include "game/combat/attackable_component.h"
#include "game/combat/attacker_component.h"
#include "game/combat/damage_modifiers.h"
#include "game/core/global_var.h"
#include "game/core/timing/interval_action.h"
#include "game/data/combat/weapon_config.h"
#include "game/units/boss/boss_behaviour.h"
#include "game/units/states/unit_state_action.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

// Started here, because FsmBossAction takes an action that is not executing as done. With null
// work the timer only measures how long a state lasts.
Ref<IIntervalAction> StartTimer(Action<> work, float interval, int repeatCount = 0) {
  const auto timer = MakeRef<TimerIntervalAction>(work, interval, 0.0f, repeatCount);
  timer->Start();
  return timer;
}

}  // namespace

class FsmBossNextRoutineState : public UnitStateAction {
  REFLECTED(FsmBossNextRoutineState, UnitStateAction)
  void OnEnter() override {
    // Moves the boss's routine one step on from within a state, without waiting for the routine's
    // timer, which that call stops.
    unit()->GetComponentInChildren<BossBehaviour>()->NextRoutineState();
    Finish();
  }
};
REFLECT(FsmBossNextRoutineState) {}

/// Runs one interval action, between an effect on entering and its undoing on leaving.
class FsmBossAction : public UnitStateAction {
  REFLECTED(FsmBossAction, UnitStateAction)

 protected:
  virtual Ref<IIntervalAction> GetBossAction() = 0;
  virtual void ExecuteOnEnterEffect() {}
  virtual void ExecuteOnExitEffect() {}

  void OnEnter() override {
    // The effect comes first because GetBossAction may depend on it: the attack actions look up
    // their weapon there. A null action finishes the state action at once.
    ExecuteOnEnterEffect();
    action_ = GetBossAction();
    if (!action_) Finish();
  }
  void OnUpdate() override {
    if (!action_ || !action_->IsExecuting()) Finish();
  }
  void OnExit() override {
    // The effect is undone whether the action ran out, was stopped or never existed.
    ExecuteOnExitEffect();
    StopAction();
  }

  void StopAction() {
    // action_ is cleared before Stop is called, so a second call finds nothing to stop.
    if (const Ref<IIntervalAction> action = std::exchange(action_, nullptr)) action->Stop();
  }
  // A reference to the data on the unit, so changes through it outlast this state.
  const Ref<BossData>& bossData() const { return unit()->unitData->bossData; }

 private:
  Ref<IIntervalAction> action_;
};
REFLECT(FsmBossAction) {}

/// One of the boss's weapons is active for as long as the state lasts.
class FsmBossAttackAction : public FsmBossAction {
  REFLECTED(FsmBossAttackAction, FsmBossAction)

 protected:
  virtual std::string weaponId() const = 0;
  Handle<AttackerComponent> targetWeapon() const { return targetWeapon_; }

  void ExecuteOnEnterEffect() override {
    previousWeapon_ = unit()->activeWeapon();
    // Searched on the first entry and kept; after a failed search the next entry tries again.
    if (!targetWeapon_) FindWeapon();
    // Without the weapon the active one stays, GetBossAction of the subclasses returns null, and
    // the action finishes.
    if (targetWeapon_) unit()->SetActiveWeapon(targetWeapon_);
  }
  // Gives back the weapon that was active on entry. If none was found for the attack, this is the
  // one that was never replaced.
  void ExecuteOnExitEffect() override { unit()->SetActiveWeapon(previousWeapon_); }

 private:
  void FindWeapon() {
    const auto fitting = unit()->weapons.Where([this](auto weapon) { return weapon->weaponConfig->id == weaponId(); });
    // No match and several matches are both errors: targetWeapon_ stays null instead of one being
    // chosen by chance.
    if (fitting.count() != 1) return Log::Error("{} needs exactly one weapon {}", unit()->entityConfigId(), weaponId());
    targetWeapon_ = fitting.front();
  }

  Handle<AttackerComponent> previousWeapon_;
  Handle<AttackerComponent> targetWeapon_;
};
REFLECT(FsmBossAttackAction) {}

class FsmBossAction_Boss01_CounterAttack : public FsmBossAttackAction {
  REFLECTED(FsmBossAction_Boss01_CounterAttack, FsmBossAttackAction)
  std::string weaponId() const override { return GlobalVar::boss01_curlCounterAttack; }
  Ref<IIntervalAction> GetBossAction() override { return targetWeapon() ? targetWeapon()->AttackRoutine() : nullptr; }
};
REFLECT(FsmBossAction_Boss01_CounterAttack) {}

class FsmBossAction_Boss01_Roll : public FsmBossAttackAction {
  REFLECTED(FsmBossAction_Boss01_Roll, FsmBossAttackAction)

  std::string weaponId() const override { return GlobalVar::boss01_roll; }
  Ref<IIntervalAction> GetBossAction() override {
    if (!targetWeapon()) return nullptr;
    const Handle<Entity> target = unit()->attackTargetSelector->SelectBestTarget();
    // With nobody to roll at, a timer of 1 keeps the state from ending at once.
    return target ? targetWeapon()->AttackRoutine(target) : StartTimer(nullptr, 1);
  }
  void ExecuteOnEnterEffect() override {
    Super::ExecuteOnEnterEffect();
    // Off only during the roll, so that the death of the target does not count as a reason to go
    // idle. Leaving sets it to true, whatever it was before.
    unit()->shouldReturnToIdleWhenTargetDied = false;
  }
  void ExecuteOnExitEffect() override {
    Super::ExecuteOnExitEffect();
    unit()->shouldReturnToIdleWhenTargetDied = true;
  }
};
REFLECT(FsmBossAction_Boss01_Roll) {}

class FsmBossAction_Boss01_SpinStun : public FsmBossAction {
  REFLECTED(FsmBossAction_Boss01_SpinStun, FsmBossAction)

 public:
  float stunDuration = 5;

 protected:
  // Does nothing but wait; the state action finishes when the timer does.
  Ref<IIntervalAction> GetBossAction() override { return StartTimer(nullptr, stunDuration); }
};
REFLECT(FsmBossAction_Boss01_SpinStun) { FIELD(stunDuration); }

/// Takes no damage, and strikes back once it has been hit often enough.
class FsmBossAction_Boss01_Defend : public FsmBossAction {
  REFLECTED(FsmBossAction_Boss01_Defend, FsmBossAction)

 public:
  // With 6, the first five hits only count, and the sixth resets the counter and sends
  // counterAttackEvent.
  int counterAttackWhenAttackedByNumberOfTimes = 6;
  std::string counterAttackEvent;

 protected:
  Ref<IIntervalAction> GetBossAction() override {
    constexpr float kForgetHitsInterval = 9999;
    // The timer also holds the state open, since FsmBossAction finishes once its action stops
    // executing. Its work sets the hit counter back to 0.
    return StartTimer({this, [this] { attackedByCounter() = 0; }}, kForgetHitsInterval, -1);
  }
  void ExecuteOnEnterEffect() override {
    // A factor of 0 takes away all damage. The modifier is kept in a field because leaving must
    // remove this same object.
    modifier_ = MakeRef<BossArmorDamageModifier>(0.0f);
    unit()->attackable()->damageModifiers.Add(modifier_);
    unit()->attackable()->BeingAttacked.Add(this, &Self::OnAttacked);
  }
  void ExecuteOnExitEffect() override {
    // Both must be undone together with leaving, or the boss would stay invulnerable and go on
    // counting hits outside this state.
    unit()->attackable()->damageModifiers.Remove(modifier_);
    unit()->attackable()->BeingAttacked.Remove(this, &Self::OnAttacked);
  }

 private:
  // The counter belongs to the phase's data, not to this action, so it goes on across entries:
  // four hits now and two in the next defence make six.
  int& attackedByCounter() { return bossData()->currentPhase()->attackedByCounter; }
  void OnAttacked() {
    if (++attackedByCounter() < counterAttackWhenAttackedByNumberOfTimes) return;
    // Reset before the event is sent, so that the next defence starts from 0.
    attackedByCounter() = 0;
    StopAction();
    SendEvent(counterAttackEvent);
    Finish();
  }

  Ref<IAttackableDamageModifier> modifier_;
};
REFLECT(FsmBossAction_Boss01_Defend) {
  FIELD(counterAttackWhenAttackedByNumberOfTimes);
  FIELD(counterAttackEvent).RefersTo(kMachineEvents);
}

}  // namespace tide
