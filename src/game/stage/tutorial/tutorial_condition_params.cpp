/*
 * Lists the reflected fields of the condition parameters, and ties popup names, panel names and
 * switch indexes to the trigger domains they refer to.
 */
#include "game/stage/tutorial/tutorial_condition_params.h"

#include "game/stage/triggers/params/trigger_params.h"

namespace tide {

REFLECT(TutorialConditionSceneParams) { FIELD(sceneName); }

REFLECT(TutorialConditionPopupParams) {
  FIELD(popupName).RefersTo(TriggerDomain::kInterfacePath);
  FIELD(popupEventType);
}

REFLECT(TutorialConditionSwitchParams) { FIELD(switchIndex).RefersTo(TriggerDomain::kSwitch); }

REFLECT(TutorialConditionMainMenuModeParams) { FIELD(targetMode); }

REFLECT(TutorialConditionPanelParams) {
  FIELD(popupName).RefersTo(TriggerDomain::kInterfacePath);
  FIELD(popupEventType);
}

REFLECT(TutorialConditionUIEventParams) { FIELD(eventName); }

}  // namespace tide
