#pragma once

#include "game/stage/triggers/trigger_action_config.h"

namespace tide {

/// An authored trigger of a stage.
class TriggerConfig : public Record {
  REFLECTED(TriggerConfig, Record)

 public:
  std::string desc;
  /// Unique within the stage.
  std::string id;
  /// When false, only a direct run starts it.
  bool enabled = true;
  bool onceOnly = true;
  List<TriggerActionConfig> actions;
};

}  // namespace tide
