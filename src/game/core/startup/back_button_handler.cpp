/*
 * Offers a press of the back key to one handler after another until one of them takes it. Each
 * helper returns true when the press is used up, and the `||` chain in `HandleBackButton` then
 * skips the rest. The order of the chain is therefore the order of precedence, and the quit popup
 * is shown when nobody took the press.
 */
#include "game/core/startup/back_button_handler.h"

#include "game/core/quality/power_save.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/views/ui_view_manager.h"
#include "game/ui/stage/dialog_bubble_panel.h"
#include "game/ui/stage/in_game_menu_control.h"

namespace tide {
namespace {

bool KeyIsIgnored() {
  if (!SceneLoadingManager::initSceneUnloaded() || !SceneLoadingManager::sceneLoaded()) return true;
  // Until the tutorial is passed, its interface swallows the key while it is active, so the press
  // cannot close anything behind it.
  return !PlayerSaveManager::Instance()->TutorialPassed() && TutorialManager::Instance()->IsTutorialUIActive();
}

bool LeavePowerSave() {
  if (!PowerSave::Exists() || !PowerSave::Instance()->powerSaving()) return false;
  StageDataManager::Instance()->SetEnablePowerSave(false);
  return true;
}

// The views stand in front of the panels and the popups.
bool CloseTopView() { return UIViewManager::Exists() && UIViewManager::Instance()->RemoveTopView(); }

bool OfferToPanels() {
  if (!UIPanelManager::Exists()) return false;
  const Handle<UIPanelManager> panels = UIPanelManager::Instance();
  if (panels->CloseLastPanel()) return true;
  if (const auto bubbles = panels->GetPanel<DialogBubblePanel>(); bubbles && bubbles->IsShowingBubble()) {
    bubbles->DeleteBubble();
    return true;
  }
  // Without an in-game panel the press falls through to the quit popup.
  if (!panels->InGamePanel()) return false;
  InGameMenuControl::Instance()->ShowSettingsPopup();
  return true;
}

}  // namespace

REFLECT(BackButtonHandler) { METHOD(HandleBackButton); }

void BackButtonHandler::HandleBackButton() {
  if (KeyIsIgnored() || LeavePowerSave() || CloseTopView() || PopupManager::Instance()->CloseLastPopup() ||
      OfferToPanels()) {
    return;
  }
  PopupManager::Instance()->ShowConfirmQuitAppPopup();
}

}  // namespace tide
