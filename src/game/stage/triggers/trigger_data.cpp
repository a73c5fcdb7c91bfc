#include "game/stage/triggers/trigger_data.h"

#include "game/data/stages/stage_config.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/triggers/trigger_config.h"

namespace tide {

REFLECT(TriggerData) {
  FIELD(id);
  FIELD(configId);
}

Ref<TriggerConfig> TriggerData::config() const {
  if (!config_) {
    config_ = StageStateManager::Instance()->currentStage->stageSettings->triggers.Find(
        [this](const Ref<TriggerConfig>& trigger) { return trigger->id == configId; });
  }
  return config_;
}

}  // namespace tide
