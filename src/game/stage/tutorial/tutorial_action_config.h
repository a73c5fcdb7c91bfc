#pragma once

#include "game/stage/tutorial/tutorial_params.h"

namespace tide {

ENUM(TutorialActionType, None, DebugLog, ShowHints, Button, CharSelectPanel, HighlightUI, Entity, RunTrigger, PauseGame,
     DisableUI, SelectCharacter, EnsurePopupOpened, DisplayHelpPage, ShowSkipPopup, AdvanceCheckpoint, SetTemplate,
     DisableCommand, DragCamera);

/// One action of a tutorial step.
struct TutorialActionConfig {
  REFLECTED_STRUCT(TutorialActionConfig)

  /// None without parameters of that class.
  template <class T>
  Ref<T> GetParameters() const {
    return parameters.As<T>();
  }
  /// Gives it fresh parameters of its kind's class. A kind without one keeps what it has.
  void InitParameters();

  TutorialActionType actionType = TutorialActionType::None;
  Ref<TutorialActionParams> parameters;
};

}  // namespace tide
