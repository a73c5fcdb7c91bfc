/*
 * Lists a step's reflected fields; sceneName is absent because loading derives it.
 */
#include "game/stage/tutorial/tutorial_config.h"

namespace tide {

REFLECT(TutorialConfig) {
  FIELD(id);
  FIELD(name);
  FIELD(isCheckPoint);
  FIELD(conditions);
  FIELD(actions);
}

}  // namespace tide
