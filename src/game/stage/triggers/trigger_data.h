#pragma once

#include "engine/engine.h"

namespace tide {

class TriggerConfig;

/// The state of one instance of a trigger.
class TriggerData : public Record {
  REFLECTED(TriggerData, Record)

 public:
  /// None if the current stage has no such trigger.
  Ref<TriggerConfig> config() const;
  void SetConfig(Ref<TriggerConfig> config);

  /// A number, counted up through the stage.
  std::string id;
  std::string configId;
  /// Between its first action and its completion.
  bool executing = false;
  /// -1 before the first action.
  int executingActionIndex = -1;
  /// What the running action needs to go on after an interruption.
  Map<std::string, AnyValue> executingActionData;

  // Not saved.

  /// A routine has been started for its actions and has not finished.
  bool addedToTriggerManager = false;
  /// It was interrupted, and the next poll starts it again whatever its conditions say.
  bool ignoreConditions = false;

 private:
  mutable Ref<TriggerConfig> config_;
};

/// The saved state of the trigger manager itself.
class TriggerManagerData : public Record {
  REFLECTED(TriggerManagerData, Record)

 public:
  /// The id of the one trigger that may play a cut-scene now; empty for none.
  std::string runningCutsceneTrigger;
};

struct TriggerEventArgs {
  Ref<TriggerData> trigger;
};

}  // namespace tide
