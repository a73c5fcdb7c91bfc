/*
 * Pairs each kind of condition with the class of its parameters, and lists the fields by which a
 * condition is reflected.
 */
#include "game/stage/tutorial/tutorial_condition_config.h"

#include "game/stage/tutorial/tutorial_condition_params.h"

namespace tide {
namespace {

Ref<TutorialConditionParams> NewParameters(TutorialConditionType kind) {
  switch (kind) {
    case TutorialConditionType::Scene: return MakeRef<TutorialConditionSceneParams>();
    case TutorialConditionType::Popup: return MakeRef<TutorialConditionPopupParams>();
    case TutorialConditionType::Switch: return MakeRef<TutorialConditionSwitchParams>();
    case TutorialConditionType::MainMenuMode: return MakeRef<TutorialConditionMainMenuModeParams>();
    case TutorialConditionType::Panel: return MakeRef<TutorialConditionPanelParams>();
    case TutorialConditionType::UIEvent: return MakeRef<TutorialConditionUIEventParams>();
    // None and StageEnd come here. The manager's NeedsParameters relies on this null to tell kinds
    // that need no parameters from conditions whose parameters are missing.
    default: return nullptr;
  }
}

}  // namespace

REFLECT(TutorialConditionConfig) {
  FIELD(conditionType);
  FIELD(parameters);
}

void TutorialConditionConfig::InitParameters() {
  if (const auto fresh = NewParameters(conditionType)) parameters = fresh;
}

}  // namespace tide
