/*
 * Registers a stage's script and achievement fields, and finds triggers by id.
 */
#include "game/data/stages/stage_settings.h"

#include "game/stage/triggers/trigger_config.h"

namespace tide {

REFLECT(StageAchievementSettings) {
  FIELD(id);
  FIELD(desc);
  FIELD(rewards);
}

REFLECT(StageSettings) {
  FIELD(triggers);
  FIELD(switchNames);
  FIELD(variableNames);
  FIELD(achievementSettings);
}

// Searches in list order and dereferences each entry, so the list must hold no null.
Ref<TriggerConfig> StageSettings::FindTrigger(const std::string& id) const {
  return triggers.Find([&](const Ref<TriggerConfig>& trigger) { return trigger->id == id; });
}

}  // namespace tide
