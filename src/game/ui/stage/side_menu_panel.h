#pragma once

#include "game/data/stages/stage_type.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

/// The buttons in the upper right corner of a stage. Each reports its key as `stringData`.
class SideMenuPanel : public UIPanel {
  REFLECTED(SideMenuPanel, UIPanel)

 public:
  Handle<Button> settingButton;
  Handle<Button> shopButton;
  Handle<Button> missionButton;
  Handle<Button> idleRecordButton;
  Handle<Button> exitButton;

  void SetupUI(StageType type);
  void SetMissionButtonVisibility(bool visible);
  void SetIdleRecordButtonVisibility(bool visible);
  void SetExitButtonVisibility(bool visible);

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void ReportAs(Handle<Button> button, const char* key);
};

}  // namespace tide
