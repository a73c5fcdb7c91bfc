#pragma once

#include "game/world/entity/stat_change_event_args.h"

namespace tide {

/// An entity's hit points, with events that say what each change did.
class HitPoint : public Component {
  REFLECTED(HitPoint, Component)

 public:
  using HealthChangeEvent = AuthoredEvent<float>;
  using EngineHealthEvent = AuthoredEvent<const StatChangeEventArgs&>;

  float value() const { return value_; }
  /// Raises `OnChangedHealth` for a real change, but never `OnDeath`.
  void SetValue(float value);
  /// No clamping and no event.
  void SetValueDirectly(float value) { value_ = value; }
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float maxValue);
  float NormalizedValue() const;

  /// Both ignore the sign of `amount`, and raise their event whatever the change achieved.
  void Add(float amount, const std::string& source = {});
  void Subtract(float amount, const std::string& source = {});
  /// Applies a signed change and answers the value afterwards.
  float ChangeHealth(const StatChangeEventArgs& change);
  /// Heals fully.
  virtual void Reset();

  bool ClampHealth = true;
  bool DisableHealthChange = false;
  bool Invincible = false;
  bool Incurable = false;

  HealthChangeEvent OnChangedHealth;
  EngineHealthEvent OnHealthAdded;
  EngineHealthEvent OnHealthSubtracted;
  HealthChangeEvent OnChangedMaxHealth;
  EngineHealthEvent OnRevived;
  EngineHealthEvent OnFirstDamaged;
  EngineHealthEvent OnHeal;
  EngineHealthEvent OnDamaged;
  EngineHealthEvent OnFullyRestored;
  /// Also for a further hit at 0.
  EngineHealthEvent OnDeath;

  // Raised on the hit points of whoever caused a change to another.
  EngineHealthEvent OnCausedRevival;
  EngineHealthEvent OnCausedFirstDamage;
  EngineHealthEvent OnCausedHeal;
  EngineHealthEvent OnCausedDamage;
  EngineHealthEvent OnCausedFullRestoration;
  EngineHealthEvent OnCausedDeath;

 protected:
  void OnWake() override;

 private:
  void AnnounceChange(Handle<SceneObject> causer, float oldValue, float delta);

  float value_ = 100;
  float maxValue_ = 100;
};

}  // namespace tide
