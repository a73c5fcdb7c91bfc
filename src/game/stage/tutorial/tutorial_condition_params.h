/*
 * Holds what each kind of condition is compared with in the running game. The manager goes by the
 * condition's kind, casts its parameters to the matching class here and tests the fields; None and
 * StageEnd have no class.
 */
#pragma once

#include "game/stage/tutorial/tutorial_condition_config.h"
#include "game/ui/framework/panels/ui_panel.h"
#include "game/ui/menus/main/main_menu_option_enum.h"

namespace tide {

ENUM(PopupEventType, Show, Hide);

class TutorialConditionSceneParams : public TutorialConditionParams {
  REFLECTED(TutorialConditionSceneParams, TutorialConditionParams)

 public:
  std::string sceneName;
};

class TutorialConditionPopupParams : public TutorialConditionParams {
  REFLECTED(TutorialConditionPopupParams, TutorialConditionParams)

 public:
  /// The name of the popup's object.
  std::string popupName;
  // Hide holds whenever the popup is not open, so it is met at once for one that was never shown.
  PopupEventType popupEventType = PopupEventType::Show;
};

class TutorialConditionSwitchParams : public TutorialConditionParams {
  REFLECTED(TutorialConditionSwitchParams, TutorialConditionParams)

 public:
  // The number also names the property that is listened to: 3 waits on "Switch3".
  int switchIndex = 0;
};

class TutorialConditionMainMenuModeParams : public TutorialConditionParams {
  REFLECTED(TutorialConditionMainMenuModeParams, TutorialConditionParams)

 public:
  MainMenuOptionEnum targetMode{};
};

class TutorialConditionPanelParams : public TutorialConditionParams {
  REFLECTED(TutorialConditionPanelParams, TutorialConditionParams)

 public:
  /// The name of the panel's class, which its object has too.
  std::string popupName;
  UIPanelEventType popupEventType = UIPanelEventType::Show;
};

class TutorialConditionUIEventParams : public TutorialConditionParams {
  REFLECTED(TutorialConditionUIEventParams, TutorialConditionParams)

 public:
  // An empty name is met at once.
  std::string eventName;
};

}  // namespace tide
