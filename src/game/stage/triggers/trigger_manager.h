#pragma once

#include "game/core/singleton.h"
#include "game/stage/triggers/trigger_data.h"

namespace tide {

/// Runs the triggers that script a stage.
class TriggerManager : public Singleton<TriggerManager> {
  REFLECTED(TriggerManager, Singleton<TriggerManager>)

 public:
  const Map<std::string, Ref<TriggerData>>& ActiveTriggers() const { return activeTriggers_; }
  /// Ends the polling and every running action.
  void Stop() { StopAllRoutines(); }

 private:
  Map<std::string, Ref<TriggerData>> activeTriggers_;
};

}  // namespace tide
