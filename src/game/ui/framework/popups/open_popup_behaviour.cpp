/*
 * Opens the mission popup with the data of the current stage and keeps a handle to it, so that a
 * toggle or a press on the world can close it. The press arrives through the camera's gesture
 * control, which is listened to only while this component is enabled.
 */
#include "game/ui/framework/popups/open_popup_behaviour.h"

#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/stage/mission_popup.h"
#include "game/units/control/camera_gesture_control.h"

namespace tide {

REFLECT(OpenPopupBehaviour) {
  FIELD(popupType);
  METHOD(OpenPopup);
  METHOD(ClosePopup);
  METHOD(TogglePopup);
}

void OpenPopupBehaviour::OnEnable() {
  CameraGestureControl::Instance()->OnTirggleContol.Add(this, [this](GestureType type) {
    if (type == GestureType::Pressed) ClosePopup();
  });
}

void OpenPopupBehaviour::OnDisable() {
  if (CameraGestureControl::Exists()) CameraGestureControl::Instance()->OnTirggleContol.RemoveAll(this);
}

void OpenPopupBehaviour::OpenPopup() {
  // Other popup types are ignored.
  if (popupType != PopupType::MissionPopup) return;
  const auto info = MakeRef<MissionPopupInfo>();
  info->stageConfig = StageStateManager::Instance()->currentStage;
  info->missionData = StageDataManager::Instance()->MissionData();
  // Reads the id from `stageConfig`, so a current stage must be set by now.
  info->progressData = PlayerSaveManager::Instance()->GetStageProgressData(info->stageConfig->id);
  popupIntance_ = PopupManager::Instance()->ShowPopup<MissionPopup>("MissionPopup", info);
}

void OpenPopupBehaviour::ClosePopup() {
  // The handle is cleared before the popup hides, so the next toggle opens a new one. A popup that
  // is not visible is left alone.
  if (popupIntance_ && popupIntance_->Visibility()) std::exchange(popupIntance_, nullptr)->HideThroughManager();
}

}  // namespace tide
