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

}  // namespace tide
