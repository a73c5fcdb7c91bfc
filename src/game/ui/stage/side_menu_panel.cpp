/*
 * Turns clicks on the menu buttons into string keys sent through `SendRespond`, and shows or hides
 * three of the buttons by stage type.
 */
#include "game/ui/stage/side_menu_panel.h"

#include "engine/ui/controls/button.h"

namespace tide {

REFLECT(SideMenuPanel) {
  FIELD(settingButton);
  FIELD(shopButton);
  FIELD(missionButton);
  FIELD(idleRecordButton);
  FIELD(exitButton);
}

void SideMenuPanel::OnWake() {
  Super::OnWake();
  ReportAs(settingButton, "setting");
  ReportAs(shopButton, "shop");
  ReportAs(missionButton, "mission");
  ReportAs(idleRecordButton, "idleRecord");
  ReportAs(exitButton, "exit");
}

void SideMenuPanel::OnTeardown() {
  // A button may already be gone at teardown, hence the check that the other methods leave out.
  for (Handle<Button> button : {settingButton, shopButton, missionButton, idleRecordButton, exitButton}) {
    if (button) button->onClick.Clear();
  }
  Super::OnTeardown();
}

void SideMenuPanel::ReportAs(Handle<Button> button, const char* key) {
  // The listener keeps the bare pointer, so `key` must outlive it, as the literals from `OnWake`
  // do.
  button->onClick.Add(this, [this, key] { SendRespond(UIEventArgs(key)); });
}

// Idle shows the idle record alone of the three, Endless shows mission and exit, other types
// mission.
void SideMenuPanel::SetupUI(StageType type) {
  SetMissionButtonVisibility(type != StageType::Idle);
  SetIdleRecordButtonVisibility(type == StageType::Idle);
  SetExitButtonVisibility(type == StageType::Endless);
}

void SideMenuPanel::SetMissionButtonVisibility(bool visible) { missionButton->object()->SetActive(visible); }

void SideMenuPanel::SetIdleRecordButtonVisibility(bool visible) { idleRecordButton->object()->SetActive(visible); }

void SideMenuPanel::SetExitButtonVisibility(bool visible) { exitButton->object()->SetActive(visible); }

}  // namespace tide
