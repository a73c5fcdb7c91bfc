#pragma once

#include "engine/engine.h"

namespace tide {

class TriggerConfig;

/// The state of one running instance of a trigger.
class TriggerData : public Record {
  REFLECTED(TriggerData, Record)

 public:
  /// None if the current stage has no such trigger.
  Ref<TriggerConfig> config() const;

  std::string id;
  std::string configId;

 private:
  mutable Ref<TriggerConfig> config_;
};

}  // namespace tide
