/*
 * Reacts to events from the system and hands the response to other managers. Coming back to the
 * foreground may open the settings; a memory warning is counted, logged and answered by releasing
 * unused assets. The low-memory popup is separate from the warning and appears when a caller asks
 * for it.
 */
#include "game/core/startup/application_controller.h"

#include "game/core/startup/application_settings.h"
#include "game/data/stages/stage_config.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/menus/settings/settings_popup.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "platform/app_review.h"
#include "platform/device.h"

namespace tide {

REFLECT(ApplicationController) { METHOD(Resume); }

void ApplicationController::OnApplicationPause(bool paused) {
  if (!paused) Resume();
}

// Does nothing without an in-game menu, with the settings already visible or while either manager
// reports a pause, so a stage that is already held gets no popup on top.
void ApplicationController::Resume() {
  if (!InGameMenuControl::Exists()) return;
  const Handle<SettingsPopup> settings = PopupManager::Instance()->FindActivePopup<SettingsPopup>();
  if (settings && settings->Visibility()) return;
  if (StageDataManager::Instance()->GamePaused() || SurvivalTimeManager::Instance()->RuntimeGamePaused()) return;
  InGameMenuControl::Instance()->ShowSettingsPopup();
}

void ApplicationController::OnLowMemory() {
  ++lowMemoryCount_;
  Log::Info("Low memory");
  const Handle<StageStateManager> stages = StageStateManager::Instance();
  // The manager or the stage may be none; the event then carries an empty id.
  const std::string stageId = stages && stages->currentStage ? stages->currentStage->id : "";
  OstrelUtils::LogEvent("Low memory", {{"stage id", stageId}, {"low memory count", std::to_string(lowMemoryCount_)}});
  Assets::ReleaseUnused();
}

Handle<UIPopup> ApplicationController::ShowLowMemoryPopup() {
  if (std::exchange(lowMemoryPopupTriggered_, true)) return nullptr;
  return PopupManager::Instance()->ShowLowMemoryPopup();
}

void ApplicationController::RedirectToStore() {
  Device::Current().OpenUrl(ApplicationSettings::Load()->storeAddress + Device::Current().packageId());
}

Routine ApplicationController::RequestInAppReview() {
  const AppReview::Request request = co_await AppReview::Current().RequestReviewFlow();
  // Holds the result of whichever step failed: the flow is launched only after a successful
  // request, so at most one event is logged.
  ReviewErrorCode error = request.error;
  if (error == ReviewErrorCode::NoError) error = co_await AppReview::Current().LaunchReviewFlow(request.flow);
  if (error != ReviewErrorCode::NoError) OstrelUtils::LogEvent("App review error", {{"error", GetName(error)}});
}

}  // namespace tide
