/*
 * Runs one status effect from the moment it is bound to a target until it ends. Apply enters the
 * effect, which fetches the handlers of its kind and sets up the condition watchers, and then
 * starts the countdown. Handlers run on an entity through ApplyTo and are taken back through
 * ExitFrom; effectApplied_ tells whether the kind is in force, and affectingEntities_ lists the
 * exits still owed. Countdown, end condition and outside callers all finish in OnExit, which sets
 * ended_ first so that ApplyEffect refuses from then on.
 */
#include "game/combat/status_effects/status_effect.h"

#include "game/combat/status_effects/status_effect_actions.h"
#include "game/combat/status_effects/status_effect_conditions.h"
#include "game/data/game_config_manager.h"
#include "game/presentation/effects/status_effect_vfx_player.h"
#include "game/world/areas/effect_aura.h"
#include "game/world/entity/entity.h"
#include "game/world/game_utils.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

StatusEffect::StatusEffect(const std::string& configId, Handle<Entity> source)
    : data(StatusEffectData::CreateNewStatusEffectData()) {
  data->statusEffectConfigId = configId;
  data->source = source;
}

Ref<StatusEffectConfig> StatusEffect::statusEffectConfig() const {
  return GameConfigManager::Instance()->statusEffectConfig.GetDict().Get(statusEffectConfigId());
}

// Beginning. An effect may end at any step of it, as when its blow kills its target.

void StatusEffect::Apply(Handle<Entity> target, const Action<StatusEffect&>& exit) {
  if (!target || ended_) return;
  // An ending inside Enter makes the handler drop its reference, so this one holds the object
  // until Apply returns.
  const Ref<StatusEffect> keepAlive = RefTo(this);
  data->target = target;
  // StatusEffectHandler has already added the same listener on registering the effect; a second
  // copy would run its exit twice.
  if (!EffectExit.Contains(exit)) EffectExit.Add(exit);
  target->effectVFXPlayer()->HandleEnterStatusEffectVFX(*this);
  Enter();
  // If the effect ended inside Enter, OnExit has already cleared the timers, and a countdown
  // started now would run for a finished effect.
  if (!ended_) StartCountdown();
}

void StatusEffect::Enter() {
  const Ref<StatusEffectConfig> config = statusEffectConfig();
  statusEffectActions_ = StatusEffectActions::GetStatusEffectActions(config->effectType);
  // Watch answers null for a condition of type None. Without an apply condition the kind goes in
  // force at once, otherwise it waits for the event.
  statusEffectApplyConditions_ = Watch(config->applyConditionType, &StatusEffect::ApplyEffect);
  if (!statusEffectApplyConditions_) ApplyEffect();
  // OnExit has then done its unsubscribing already, so watchers made after this point would stay
  // subscribed.
  if (ended_) return;
  statusEffectUnapplyConditions_ = Watch(config->unapplyConditionType, &StatusEffect::UnapplyEffect);
  statusEffectEndConditions_ = Watch(config->endConditionType, &StatusEffect::Exit);
}

Ref<StatusEffectConditions> StatusEffect::Watch(StatusEffectConditionType type, void (StatusEffect::*action)()) {
  if (type == StatusEffectConditionType::None) return nullptr;
  const Ref<StatusEffectConditions> conditions = StatusEffectConditions::GetStatusEffectConditions(type);
  conditions->Subscribe({source(), this, {this, action}});
  return conditions;
}

void StatusEffect::StartCountdown() {
  Ref<Timer>& countdown = data->countdownTimer;
  // A timer that came with the record but is not running is hooked up again and started, in place
  // of a new one with the row's full duration.
  if (countdown && !countdown->Active()) {
    countdown->TimerAction.Add(this, &StatusEffect::OnExit);
    countdown->Start();
    return;
  }
  const float duration = statusEffectConfig()->duration;
  // A negative duration means no countdown: -1 leaves the effect to last until a condition or a
  // caller ends it, while 5 ends it through a timer of 5 and 0 still gets a timer.
  countdown = duration >= 0 ? Timer::StartSimpleTimer({this, &StatusEffect::OnExit}, duration) : nullptr;
}

// In and out of force.

void StatusEffect::ApplyEffect() {
  if (effectApplied_ || ended_) return;
  // Set before a handler runs, because ApplyTo does nothing without it, and because UnapplyEffect
  // must find it set if a handler ends the effect.
  effectApplied_ = true;
  if (!statusEffectActions_->onApplyAction) return;
  switch (statusEffectConfig()->affectingAreaType) {
    case EffectAffectingAreaType::Self: ApplyTo(target()); break;
    case EffectAffectingAreaType::Aura: ApplyAura(); break;
    case EffectAffectingAreaType::Global:
      for (const Handle<Entity>& entity : EntityManager::Instance()->GetAllEntities().Where(AffectingTest())) {
        // Should a handler end the effect halfway through, effectApplied_ is false and ApplyTo
        // passes over the remaining entities.
        ApplyTo(entity);
      }
      break;
  }
}

void StatusEffect::UnapplyEffect() {
  // Clearing the flag and the list before the exits run means that a handler which comes back here
  // finds nothing left to exit, so no entity is taken back twice.
  if (!std::exchange(effectApplied_, false)) return;
  const List<Handle<Entity>> affected = affectingEntities();
  affectingEntities_.Clear();
  for (const Handle<Entity>& entity : affected) ExitFrom(entity);
}

void StatusEffect::ApplyTo(Handle<Entity> entity) {
  if (!effectApplied_ || !entity) return;
  statusEffectActions_->onApplyAction.SafeInvoke({*this, entity});
  if (!effectApplied_) {
    // It ended inside its own handler, too early for this entity to be listed.
    ExitFrom(entity);
  } else if (statusEffectActions_->onExitAction || !affectingEntities_.Contains(entity)) {
    // A kind with an exit handler lists the entity on each run, so two runs on one entity owe two
    // exits. A kind without one needs each entity listed only once.
    affectingEntities_.Add(entity);
  }
}

void StatusEffect::ExitFrom(Handle<Entity> entity) { statusEffectActions_->onExitAction.SafeInvoke({*this, entity}); }

StatusEffect::EntityPredicate StatusEffect::AffectingTest() const {
  // The predicate holds a plain pointer to this effect and must not outlive it.
  return [this](Handle<Entity> entity) { return GameUtils::CanStatusEffectAffectEntity(*this, entity); };
}

// Auras.

Handle<EffectAura> StatusEffect::effectAura() {
  if (!effectAura_)
    effectAura_ = EntityFactory::Default()->InstantiateAura(target()->object())->GetComponent<EffectAura>();
  return effectAura_;
}

void StatusEffect::ApplyAura() {
  const auto aura = StatusEffectActionEventArgs(*this, target()).GetParameters<StatusEffectConfig::AuraParams>();
  // A kind with an exit has to follow entities in and out. A one-way kind with an interval of 0.5
  // runs again on each tick, and with an interval of 0 it runs once on those inside now.
  if (statusEffectActions_->onExitAction) {
    SetAuraEnterExitEffect(aura->radius);
  } else if (aura->interval > 0) {
    StartAuraTimer(aura->radius, aura->interval);
  } else {
    ExecuteEffectAura(aura->radius, AffectingTest(), {this, &StatusEffect::ApplyTo});
  }
}

void StatusEffect::ExecuteEffectAura(float radius, const EntityPredicate& predicate,
                                     const Action<Handle<Entity>>& action) {
  effectAura()->SetRadius(radius);
  // An aura that has only just been spawned has not been told of its members yet.
  Set<Handle<Entity>> inside;
  for (const Handle<Entity>& entity : effectAura_->GetAffectingEntitiesOverlapCheck()) {
    if (entity && predicate(entity)) inside.Add(entity);
  }
  // Runs only after the overlap result has been walked, since an action may end the effect and
  // with it the aura. The set keeps an entity that was reported twice from being hit twice.
  for (const Handle<Entity>& entity : inside) action(entity);
}

void StatusEffect::StartAuraTimer(float radius, float interval) {
  effectAura()->SetRadius(radius);
  // Members are read anew at each tick, so the effect follows who is inside at that time.
  StartIntervalTimer({this, &StatusEffect::ApplyToAuraMembers}, interval);
}

void StatusEffect::SetAuraEnterExitEffect(float radius) {
  using Crossing = EffectAura::EntityAuraEventArgs;
  const Handle<EffectAura> aura = effectAura();
  aura->SetRadius(radius);
  // The aura outlasts UnapplyEffect, so a second time in force meets the same one, which is
  // cleared before the listeners are added again. While the effect is out of force they may still
  // fire, but ApplyTo then returns at once.
  aura->ClearEffect();
  aura->EntityEnterAura.Add(this, [this](const Crossing& crossing) { OnEntityEnterAura(crossing.entity); });
  aura->EntityExitAura.Add(this, [this](const Crossing& crossing) { OnEntityExitAura(crossing.entity); });
  // There are some when a condition puts the effect in force for a second time.
  ApplyToAuraMembers();
}

void StatusEffect::ApplyToAuraMembers() {
  if (!effectAura_) return;
  for (const Handle<Entity>& member : effectAura_->affectingEntities()) OnEntityEnterAura(member);
}

void StatusEffect::OnEntityEnterAura(Handle<Entity> entity) {
  if (GameUtils::CanStatusEffectAffectEntity(*this, entity)) ApplyTo(entity);
}

void StatusEffect::OnEntityExitAura(Handle<Entity> entity) {
  // An entity that failed the test on entering was never listed and is owed no exit. Unlisting
  // comes before the handler, or an UnapplyEffect from inside it would exit the entity again.
  if (!affectingEntities_.Contains(entity)) return;
  affectingEntities_.Remove(entity);
  ExitFrom(entity);
}

// The interval timer.

void StatusEffect::StartIntervalTimer(const Action<>& action, float interval) {
  StopIntervalTimer();
  // The second argument is 0 for an interval of about 0, which fires once, and -1 for others,
  // which repeat: 0.5 gives -1.
  data->intervalTimer = MakeRef<Timer>(interval, Approximately(interval, 0) ? 0 : -1);
  // In a long frame a timer goes on firing after its action has stopped it.
  data->intervalTimer->TimerAction.Add(this, [action](Timer& timer) {
    if (timer.Active()) action();
  });
  data->intervalTimer->Start();
}

void StatusEffect::StopIntervalTimer() {
  if (data->intervalTimer) data->intervalTimer->Stop();
}

// Ending.

void StatusEffect::Exit() { OnExit(); }

void StatusEffect::OnExit() {
  // Listeners of EffectExit may let go of the last reference while this method still uses its
  // members.
  const Ref<StatusEffect> keepAlive = RefTo(this);
  ended_ = true;
  for (Ref<Timer>* timer : {&data->countdownTimer, &data->intervalTimer}) {
    if (*timer) std::exchange(*timer, nullptr)->Stop();
  }
  // Timers, aura and conditions are silenced before the exit handlers run, so that none of them
  // sets the kind off while it is being taken back.
  if (effectAura_) effectAura_->ClearEffect();
  for (const auto& conditions :
       {statusEffectApplyConditions_, statusEffectUnapplyConditions_, statusEffectEndConditions_}) {
    if (conditions) conditions->Unsubscribe();
  }
  UnapplyEffect();
  // Released after the exits, since a handler that asked for effectAura() later would spawn a new
  // one.
  if (effectAura_) EntityFactory::Default()->ReleaseComponent(std::exchange(effectAura_, nullptr)->object());
  if (const Handle<Entity> bearer = target()) bearer->effectVFXPlayer()->HandleExitStatusEffectVFX(*this);
  // The listeners are moved out before they run, so a second OnExit, even from inside one of them,
  // finds none and the exit is raised once.
  std::exchange(EffectExit, {}).SafeInvoke(*this);
}

}  // namespace tide
