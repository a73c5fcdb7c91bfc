/*
 * Holds a number with a maximum and tells listeners what each change to it meant. Add, Subtract
 * and Reset go through ChangeHealth, which limits the change, asks the guard flags, stores through
 * SetValue and then lets AnnounceChange raise the specific events. Calling SetValue directly
 * passes by Invincible and Incurable and raises only the plain change notices.
 */
#include "game/world/entity/hit_point.h"

#include "game/core/property_changing_notifier.h"

namespace tide {

REFLECT(HitPoint) {
  FIELD(value_);
  FIELD(maxValue_);
  FIELD(ClampHealth);
  FIELD(DisableHealthChange);
  FIELD(Invincible);
  FIELD(Incurable);
  FIELD(OnChangedHealth);
  FIELD(OnHealthAdded);
  FIELD(OnHealthSubtracted);
  FIELD(OnChangedMaxHealth);
  FIELD(OnRevived);
  FIELD(OnFirstDamaged);
  FIELD(OnHeal);
  FIELD(OnDamaged);
  FIELD(OnFullyRestored);
  FIELD(OnDeath);
  FIELD(OnCausedRevival);
  FIELD(OnCausedFirstDamage);
  FIELD(OnCausedHeal);
  FIELD(OnCausedDamage);
  FIELD(OnCausedFullRestoration);
  FIELD(OnCausedDeath);
  METHOD(Reset);
}

void HitPoint::OnWake() {
  OnChangedHealth.Invoke(value_);
  OnChangedMaxHealth.Invoke(maxValue_);
}

void HitPoint::SetValue(float value) {
  if (DisableHealthChange) return;
  if (ClampHealth) value = Clamp(value, 0, maxValue_);
  // Stored before the comparison, so a change too small to announce still takes effect.
  const float oldValue = std::exchange(value_, value);
  if (Approximately(value, oldValue)) return;
  OnChangedHealth.Invoke(value);
  PropertyChangingNotifier::Instance()->NotifyPropertyChanging<float>(this, "value", oldValue, value);
}

void HitPoint::SetMaxValue(float maxValue) {
  if (maxValue < 0) maxValue = 0;
  const float oldMaxValue = std::exchange(maxValue_, maxValue);
  if (Approximately(maxValue, oldMaxValue)) return;
  // Lowering the maximum from 100 to 60 at a value of 100 pulls the value to 60 here, so
  // OnChangedHealth comes before OnChangedMaxHealth.
  if (ClampHealth) SetValue(value_);
  OnChangedMaxHealth.Invoke(maxValue);
  PropertyChangingNotifier::Instance()->NotifyPropertyChanging<float>(this, "maxValue", oldMaxValue, maxValue);
}

// A maximum of 0 answers 0 rather than dividing by it.
float HitPoint::NormalizedValue() const { return maxValue_ == 0 ? 0 : Clamp01(value_ / maxValue_); }

void HitPoint::Add(float amount, const std::string& source) {
  if (DisableHealthChange) return;
  const StatChangeEventArgs change{.amount = std::abs(amount), .source = source};
  ChangeHealth(change);
  // Carries the amount asked for, not what fitted: adding 30 at 90 of 100 reports 30 here, while
  // OnHeal has reported 10.
  OnHealthAdded.Invoke(change);
}

void HitPoint::Subtract(float amount, const std::string& source) {
  if (DisableHealthChange) return;
  const StatChangeEventArgs change{.amount = -std::abs(amount), .source = source};
  ChangeHealth(change);
  OnHealthSubtracted.Invoke(change);
}

void HitPoint::Reset() { ChangeHealth({.amount = maxValue_}); }

float HitPoint::ChangeHealth(const StatChangeEventArgs& change) {
  if (DisableHealthChange) return value_;
  const float oldValue = value_;
  // Limits the target whatever ClampHealth says, so delta is what really fits: -30 at a value of
  // 20 becomes -20.
  const float target = Clamp(oldValue + change.amount, 0, maxValue_);
  const float delta = target - oldValue;
  // A delta of 0 falls to Invincible, which therefore also stops a further hit at 0 from raising
  // OnDeath again.
  if (delta > 0 ? Incurable : Invincible) return oldValue;
  SetValue(target);
  // Must follow SetValue, because AnnounceChange reads value_ as the state after the change.
  AnnounceChange(change.eventObject, oldValue, delta);
  return value_;
}

void HitPoint::AnnounceChange(Handle<SceneObject> causer, float oldValue, float delta) {
  const Handle<HitPoint> causerPoints = causer ? causer->GetComponentInParent<HitPoint>() : nullptr;
  const auto raise = [&](const EngineHealthEvent& own, EngineHealthEvent HitPoint::* caused) {
    own.Invoke({.eventObject = causer, .amount = delta});
    // The causer's copy names this object instead, so each side learns who the other one was.
    if (causerPoints) ((*causerPoints).*caused).Invoke({.eventObject = object(), .amount = delta});
  };

  if (oldValue <= 0 && delta > 0) {
    raise(OnRevived, &HitPoint::OnCausedRevival);
  } else if (delta < 0 && oldValue >= maxValue_) {
    // Means a hit taken at full value, so it comes again after a full heal.
    raise(OnFirstDamaged, &HitPoint::OnCausedFirstDamage);
  }

  if (delta > 0) raise(OnHeal, &HitPoint::OnCausedHeal);
  if (delta < 0) raise(OnDamaged, &HitPoint::OnCausedDamage);

  // Reads the current value after the earlier events, so a listener that heals during OnDamaged
  // keeps OnDeath from being raised.
  if (value_ <= 0) {
    if (delta <= 0) raise(OnDeath, &HitPoint::OnCausedDeath);
  } else if (delta > 0 && value_ >= maxValue_) {
    raise(OnFullyRestored, &HitPoint::OnCausedFullRestoration);
  }
}

}  // namespace tide
