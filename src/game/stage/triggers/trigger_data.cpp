/*
 * Lists the trigger state for reflection and resolves a trigger's config from its id.
 */
#include "game/stage/triggers/trigger_data.h"

#include "game/data/stages/stage_config.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/triggers/trigger_config.h"

namespace tide {

REFLECT(TriggerData) {
  FIELD(id);
  FIELD(configId);
  FIELD(executing);
  FIELD(executingActionIndex);
  FIELD(executingActionData);
}

REFLECT(TriggerManagerData) { FIELD(runningCutsceneTrigger); }

Ref<TriggerConfig> TriggerData::config() const {
  // Looked up on first use, then kept. A failed lookup is tried again at the next call.
  if (!config_) config_ = StageStateManager::Instance()->currentStage->stageSettings->FindTrigger(configId);
  return config_;
}

void TriggerData::SetConfig(Ref<TriggerConfig> config) {
  // The id must be copied first, as the move below empties the pointer.
  configId = config->id;
  config_ = std::move(config);
}

}  // namespace tide
