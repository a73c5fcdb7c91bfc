#pragma once

#include "game/combat/status_effects/undo.h"
#include "game/data/combat/status_effect_config.h"

namespace tide {

class Entity;
class StatusEffect;
class Unit;

struct StatusEffectConditionEventArgs {
  /// None if the watched entity is no unit.
  Handle<Unit> unit() const;
  Ref<StatusEffectConfig> config() const;

  /// The one that is watched: the effect's source.
  Handle<Entity> entity;
  Handle<StatusEffect> statusEffect;
  /// Runs each time the condition is met.
  Action<> action;
};

/// One of the events that put an effect in force, take it out of force or end it.
class StatusEffectConditions {
 public:
  /// A new record each time.
  static Ref<StatusEffectConditions> GetStatusEffectConditions(StatusEffectConditionType type);

  void Subscribe(const StatusEffectConditionEventArgs& args);
  void Unsubscribe() { std::exchange(unsubscribeAction, nullptr)(); }

  StatusEffectConditionType type = StatusEffectConditionType::None;
  /// Answers what becomes the `unsubscribeAction`.
  Undo (*subscribeAction)(const StatusEffectConditionEventArgs&) = nullptr;
  Undo unsubscribeAction;
};

}  // namespace tide
