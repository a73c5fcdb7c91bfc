#pragma once

#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/undo.h"
#include "game/data/combat/status_effect_config.h"

namespace tide {

class EntityStatModifierCollection;
class Unit;

/// One effect acting on one entity. It does not keep either alive, so listeners may hold a copy.
struct StatusEffectActionEventArgs {
  StatusEffectActionEventArgs(StatusEffect& effect, Handle<Entity> entity);

  /// None if the entity is no unit.
  Handle<Unit> unit() const;
  Ref<StatusEffectConfig> config() const { return statusEffect->statusEffectConfig(); }
  StatusEffectData::StatusEffectCustomData& customData() const { return statusEffect->data->customData; }
  float GetValue(float refValue = 0) const { return statusEffect->data->GetValue(refValue); }

  /// A row without parameters reads as the defaults.
  template <class T>
  Ref<T> GetParameters() const {
    const Ref<T> parameters = config()->GetParameters<T>();
    return parameters ? parameters : MakeRef<T>();
  }

  /// A new effect on behalf of the same source.
  Ref<StatusEffect> CreateChild(const std::string& configId) const {
    return MakeRef<StatusEffect>(configId, statusEffect->source());
  }

  Handle<Entity> entity;
  Handle<StatusEffect> statusEffect;
  Handle<EntityStatModifierCollection> statModifiers;
};

/// What one effect does to each entity that it affects, and how it takes that back. The kinds are in kinds/.
class StatusEffectActions : public Object {
 public:
  using Args = StatusEffectActionEventArgs;

  explicit StatusEffectActions(StatusEffectType type) : type(type) {}

  /// A new record each time. Some kinds have no handlers, and change nothing.
  static Ref<StatusEffectActions> GetStatusEffectActions(StatusEffectType type);
  /// Logs an error for each kind without an apply handler.
  static void ValidateStatusEffectTypeAllHandled();

  /// For a kind that takes nothing back.
  void SetOneWay(std::function<void(const Args&)> apply);
  /// For a kind whose exit runs what `apply` answered for that entity.
  void SetReversible(std::function<Undo(const Args&)> apply);

  const StatusEffectType type;
  Action<const Args&> onApplyAction;
  Action<const Args&> onExitAction;

 private:
  struct Change {
    Handle<Entity> entity;
    /// An entity that morphs hands its id on.
    std::string entityId;
    Undo undo;
  };

  void UndoChange(const Args& args);

  /// Newest first.
  List<Change> changes_;
};

}  // namespace tide
