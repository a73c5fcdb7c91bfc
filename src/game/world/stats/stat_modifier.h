#pragma once

#include "engine/engine.h"

namespace tide {

ENUM(StatModifierCalculationType, Additive, Multiplicative);

/// A base value and the buffs that temporary causes have put on it. A cause removes exactly the value it added.
template <class T>
class StatModifier {
 public:
  virtual ~StatModifier() = default;

  T GetValue() const {
    if (!calculatedValue_) calculatedValue_ = Calculate();
    return *calculatedValue_;
  }
  operator T() const { return GetValue(); }
  std::string ToString() const { return FormatArg(GetValue()).ToString(); }

  void AddBuff(T value) {
    buffs_.Add(value);
    OnBuffsChanged();
  }
  /// Removes the first equal buff. The update action runs even if there is none.
  void RemoveBuff(T value) {
    buffs_.Remove(value);
    OnBuffsChanged();
  }
  /// Tags mean something only to a `MultiplierSet`.
  void AddBuff(const std::string& /*tag*/, T value) { AddBuff(value); }
  void RemoveBuff(const std::string& /*tag*/, T value) { RemoveBuff(value); }

  /// `action` runs after each change of the buffs.
  void SetUpdateAction(Action<> action) { updateAction_ = action; }

 protected:
  explicit StatModifier(T initValue) : initValue_(initValue) {}
  virtual T Calculate() const = 0;

  T initValue_;
  List<T> buffs_;

 private:
  void OnBuffsChanged() {
    calculatedValue_.reset();
    updateAction_.SafeInvoke();
  }

  Action<> updateAction_;
  mutable std::optional<T> calculatedValue_;
};

class StatModifierFloat : public StatModifier<float> {
 public:
  explicit StatModifierFloat(float initValue = 1,
                             StatModifierCalculationType calculationType = StatModifierCalculationType::Additive)
      : StatModifier(initValue), calculationType_(calculationType) {}

 private:
  float Calculate() const override;

  StatModifierCalculationType calculationType_;
};

class StatModifierInt : public StatModifier<int> {
 public:
  explicit StatModifierInt(int initValue = 1) : StatModifier(initValue) {}

 private:
  int Calculate() const override;
};

/// True if any buff is; the default counts only while there are no buffs.
class StatModifierBool : public StatModifier<bool> {
 public:
  explicit StatModifierBool(bool defaultValue) : StatModifier(defaultValue) {}

  using StatModifier::AddBuff;
  using StatModifier::RemoveBuff;
  void AddBuff() { AddBuff(true); }
  void RemoveBuff() { RemoveBuff(true); }

 private:
  bool Calculate() const override { return buffs_.empty() ? initValue_ : buffs_.Contains(true); }
};

}  // namespace tide
