#pragma once

#include "game/stage/tutorial/tutorial_params.h"

namespace tide {

ENUM(TutorialConditionType, None, Scene, Popup, Switch, MainMenuMode, StageEnd, Panel, UIEvent);

/// Something that must hold before a tutorial step runs.
struct TutorialConditionConfig {
  REFLECTED_STRUCT(TutorialConditionConfig)

  /// None without parameters of that class.
  template <class T>
  Ref<T> GetParameters() const {
    return parameters.As<T>();
  }
  /// Gives it fresh parameters of its kind's class. A kind without one keeps what it has.
  void InitParameters();

  TutorialConditionType conditionType = TutorialConditionType::None;
  Ref<TutorialConditionParams> parameters;
};

}  // namespace tide
