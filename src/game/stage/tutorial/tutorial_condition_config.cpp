#include "game/stage/tutorial/tutorial_condition_config.h"

namespace tide {

REFLECT(TutorialParams) {}
REFLECT(TutorialConditionParams) {}
REFLECT(TutorialConditionSceneParams) { FIELD(sceneName); }

REFLECT(TutorialConditionConfig) {
  FIELD(conditionType);
  FIELD(parameters);
}

}  // namespace tide
