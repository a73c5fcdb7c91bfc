/*
 * Handles the tutorial skip and power saving buttons of a stage. A tap on skip pauses the stage
 * and its triggers and asks for confirmation; both answers lead to Unpause, the confirming one by
 * way of ConfirmSkip. Pause and Unpause must stay paired, or the stage remains held.
 */
#include "game/ui/stage/add_on_buttons.h"

#include "engine/ui/controls/button.h"
#include "game/data/stages/stage_config.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/enter_stage_args.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"

namespace tide {

REFLECT(AddOnButtons) {
  FIELD(skipTutorialButton);
  FIELD(powerSaveButton);
  METHOD(HandleClickSkipTutorialButton);
  METHOD(HandleClickPowerSaveButton);
}

void AddOnButtons::OnWake() {
  if (skipTutorialButton) {
    skipTutorialButton->onClick.Add(this, &Self::HandleClickSkipTutorialButton);
    skipTutorialButton->object()->SetActive(false);
  }
  if (powerSaveButton) {
    powerSaveButton->onClick.Add(this, &Self::HandleClickPowerSaveButton);
    // Decided once on waking, so currentStage has to be set by then; without a stage the button is
    // hidden.
    const Ref<StageConfig>& stage = StageStateManager::Instance()->currentStage;
    powerSaveButton->object()->SetActive(stage && stage->type == StageType::Idle);
  }
}

void AddOnButtons::Pause() {
  pause_.Take();
  TriggerManager::Instance()->Stop();
}

void AddOnButtons::Unpause() {
  pause_.Release();
  TriggerManager::Instance()->Restart();
}

void AddOnButtons::HandleClickSkipTutorialButton() {
  Pause();
  const PopupManager::Buttons buttons = {
      {{this, &Self::ConfirmSkip}, "btn_skip_tutorial", nullptr, 1},
      {{this, &Self::Unpause}, "NO", nullptr, 1},
  };
  const Handle<MessagePopup> dialog = PopupManager::Instance()->ShowMessagePopup(
      "title_skip_tutorial", "msg_skip_tutorial", nullptr, buttons, nullptr, true);
  // A tap on the background would close the dialog without running either answer, and the pause
  // would never be released.
  if (dialog) dialog->SetTapBgToClose(false);
}

void AddOnButtons::ConfirmSkip() {
  const Ref<EnterStageArgs>& args = StageDataManager::Instance()->enterStageArgs();
  OstrelUtils::LogEvent("Skip Tutorial", {{"stage id", args ? args->stageId : ""}});
  // Done while the stage is still paused, so the triggers restart only after the tutorials have
  // been skipped.
  TutorialManager::Instance()->SkipStageTutorials();
  Unpause();
  if (skipTutorialButton) skipTutorialButton->object()->SetActive(false);
}

void AddOnButtons::HandleClickPowerSaveButton() { StageDataManager::Instance()->SetEnablePowerSave(true); }

}  // namespace tide
