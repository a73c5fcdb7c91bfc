#pragma once

#include "game/stage/triggers/trigger_action_config.h"
#include "game/stage/triggers/trigger_condition_config.h"

namespace tide {

/// An authored trigger of a stage: when its conditions hold, its actions run in order.
class TriggerConfig : public Record {
  REFLECTED(TriggerConfig, Record)

 public:
  std::string desc;
  /// Unique within the stage.
  std::string id;
  /// When false, only a direct run starts it.
  bool enabled = true;
  bool onceOnly = true;
  /// All must hold.
  List<TriggerConditionConfig> conditions;
  List<TriggerActionConfig> actions;
};

}  // namespace tide
