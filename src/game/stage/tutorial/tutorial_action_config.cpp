/*
 * Pairs each kind of tutorial action with the class that holds its parameters, and lists the
 * fields of an action for reflection. An action keeps its parameters behind a base reference, so
 * its kind and their class have to be kept in step: InitParameters does this by building new ones
 * from the current kind. Set actionType first, then call it.
 */
#include "game/stage/tutorial/tutorial_action_config.h"

#include "game/stage/tutorial/tutorial_action_params.h"

namespace tide {
namespace {

// A new kind needs its case here, and one in StepRun::Run that reads the same class. None has no
// class and ends in the default, as null.
Ref<TutorialActionParams> NewParameters(TutorialActionType kind) {
  switch (kind) {
    case TutorialActionType::DebugLog: return MakeRef<TutorialActionDebugLogParams>();
    case TutorialActionType::ShowHints: return MakeRef<TutorialActionShowHintsParams>();
    case TutorialActionType::Button: return MakeRef<TutorialActionButtonParams>();
    case TutorialActionType::CharSelectPanel: return MakeRef<TutorialActionCharSelectPanelParams>();
    case TutorialActionType::HighlightUI: return MakeRef<TutorialActionHighlightUIParams>();
    case TutorialActionType::Entity: return MakeRef<TutorialActionEntityParams>();
    case TutorialActionType::RunTrigger: return MakeRef<TutorialActionRunTriggerParams>();
    case TutorialActionType::PauseGame: return MakeRef<TutorialActionPauseParams>();
    case TutorialActionType::DisableUI: return MakeRef<TutorialActionDisableUIParams>();
    case TutorialActionType::SelectCharacter: return MakeRef<TutorialActionSelectCharacterParams>();
    case TutorialActionType::EnsurePopupOpened: return MakeRef<TutorialActionEnsurePopupOpenedParams>();
    case TutorialActionType::DisplayHelpPage: return MakeRef<TutorialActionDisplayHelpPageParams>();
    case TutorialActionType::ShowSkipPopup: return MakeRef<TutorialActionShowSkipPopupParams>();
    case TutorialActionType::AdvanceCheckpoint: return MakeRef<TutorialAdvanceCheckpointParams>();
    case TutorialActionType::SetTemplate: return MakeRef<TutorialSetTemplateParams>();
    case TutorialActionType::DisableCommand: return MakeRef<TutorialActionDisableCommandParams>();
    case TutorialActionType::DragCamera: return MakeRef<TutorialActionDragCameraParams>();
    default: return nullptr;
  }
}

}  // namespace

REFLECT(TutorialActionConfig) {
  FIELD(actionType);
  FIELD(parameters);
}

// The old parameters are replaced, not converted, so values set earlier are lost even when the
// kind is unchanged. For None the null result leaves them alone.
void TutorialActionConfig::InitParameters() {
  if (const auto fresh = NewParameters(actionType)) parameters = fresh;
}

}  // namespace tide
