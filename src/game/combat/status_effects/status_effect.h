#pragma once

#include "game/combat/status_effects/status_effect_data.h"
#include "game/world/entity/entity_ref.h"

namespace tide {

class EffectAura;
class StatusEffectActions;
class StatusEffectConditions;
class StatusEffectConfig;
enum class StatusEffectConditionType : int;

/// A timed or lasting change to one entity, its target, on behalf of another, its source. Made with `MakeRef` and
/// handed to the target's `StatusEffectHandler`; its row decides what it does, to whom, and when.
class StatusEffect : public Object {
 public:
  using EntityPredicate = std::function<bool(Handle<Entity>)>;

  explicit StatusEffect(Ref<StatusEffectData> data) : data(std::move(data)) {}
  /// With a new record.
  StatusEffect(const std::string& configId, Handle<Entity> source);

  /// Raised once, when the effect ends.
  Event<StatusEffect&> EffectExit;

  Handle<Entity> source() const { return data->source.Value(); }
  Handle<Entity> target() const { return data->target.Value(); }
  const std::string& statusEffectConfigId() const { return data->statusEffectConfigId; }
  /// None if the table has no such row.
  Ref<StatusEffectConfig> statusEffectConfig() const;
  const Ref<Timer>& countdownTimer() const { return data->countdownTimer; }
  const Ref<Timer>& intervalTimer() const { return data->intervalTimer; }
  /// Whether its kind is in force; conditions may switch that while the effect lasts.
  bool effectApplied() const { return effectApplied_; }
  /// The entities on which the kind has run, and whose exit it owes.
  List<Handle<Entity>> affectingEntities() const { return affectingEntities_.value(); }
  std::string ToString() const override { return statusEffectConfigId(); }

  /// Binds the target, enters and starts the countdown. Nothing happens without a target.
  void Apply(Handle<Entity> target, const Action<StatusEffect&>& exit);
  /// Harmless for an effect that has ended.
  void Exit();
  void ApplyEffect();
  void UnapplyEffect();

  /// An effect has one such timer, which this replaces. An interval of 0 fires once.
  void StartIntervalTimer(const Action<>& action, float interval);
  void StopIntervalTimer();

  /// Spawned under the target at its first use.
  Handle<EffectAura> effectAura();
  /// Runs `action` once on each accepted entity that is within `radius` of the target now.
  void ExecuteEffectAura(float radius, const EntityPredicate& predicate, const Action<Handle<Entity>>& action);

  Ref<StatusEffectData> data;
  bool removeOnDeath = true;
  /// True while a saved effect is being put back.
  bool restoring = false;

 private:
  void Enter();
  Ref<StatusEffectConditions> Watch(StatusEffectConditionType type, void (StatusEffect::*action)());
  void StartCountdown();
  void OnExit();
  void ApplyTo(Handle<Entity> entity);
  void ExitFrom(Handle<Entity> entity);
  EntityPredicate AffectingTest() const;
  void ApplyAura();
  void ApplyToAuraMembers();
  void StartAuraTimer(float radius, float interval);
  void SetAuraEnterExitEffect(float radius);
  void OnEntityEnterAura(Handle<Entity> entity);
  void OnEntityExitAura(Handle<Entity> entity);

  bool effectApplied_ = false;
  bool ended_ = false;
  Handle<EffectAura> effectAura_;
  EntityListRef affectingEntities_;
  Ref<StatusEffectActions> statusEffectActions_;
  Ref<StatusEffectConditions> statusEffectApplyConditions_;
  Ref<StatusEffectConditions> statusEffectUnapplyConditions_;
  Ref<StatusEffectConditions> statusEffectEndConditions_;
};

}  // namespace tide
