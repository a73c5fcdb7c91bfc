#pragma once

#include "game/core/timing/timer.h"
#include "game/world/records/savable_object.h"

namespace tide {

/// The part of a status effect that is saved.
class StatusEffectData : public Record {
  REFLECTED(StatusEffectData, Record)

 public:
  /// What the effect's giver sets, and what its kind must remember across a save.
  struct StatusEffectCustomData {
    REFLECTED_STRUCT(StatusEffectCustomData)

    /// The kind's one-time work has been done.
    bool statusEffectActivated = false;
    /// Shared by all conditions of the effect, and by its revives.
    int customCounter = 0;
    /// These two take the place of the row's "value" and "percentage".
    float customValue = 0;
    float customPercentage = 0;
    List<std::string> summonedMinionIds;
    /// The child of a day-mode effect.
    int refStatusEffectId = -1;
    int sequenceStatusEffectIdx = -1;
    int sequenceStatusEffectId = 0;
    std::optional<List<int>> compositeStatusEffectIds;
    /// Numbers that take the place of the row's parameters of the same names.
    std::optional<Map<std::string, float>> overridedParameters;
  };

  /// With an id that is new to the stage.
  static Ref<StatusEffectData> CreateNewStatusEffectData();

  /// The "value", or else the "percentage" of `refValue`.
  float GetValue(float refValue) const;
  /// The override, or else the row's parameter, or else 0.
  float GetOverridedParameterValue(const std::string& key) const;

  int id = 0;
  SavableEntity source;
  SavableEntity target;
  std::string statusEffectConfigId;
  Ref<Timer> countdownTimer;
  Ref<Timer> intervalTimer;
  StatusEffectCustomData customData;
  /// Skips the checks of immunity, targeting and stacking.
  bool forceApply = false;
  /// Never cancelled by a newer effect of its stack.
  bool permanent = false;
};

}  // namespace tide
