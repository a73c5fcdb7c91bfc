#include "game/ui/framework/panels/ui_panel_manager.h"

namespace tide {

REFLECT(UIPanelManager) { FIELD(inGamePanel_); }

void UIPanelManager::SingletonInitialize() {
  for (Handle<UIPanel> panel : GetComponentsInChildren<UIPanel>(true)) uiPanelDictionary_[panel->className()] = panel;
}

bool UIPanelManager::CloseLastPanel() {
  for (int i = currentShowingPanels_.count() - 1; i >= 0; --i) {
    const Handle<UIPanel> panel = GetPanel(currentShowingPanels_[i]);
    if (panel->HandleBackButton()) return true;
    if (!panel->hideContentOnClickClose) continue;
    panel->HandleOnClickCloseAction();
    return true;
  }
  return false;
}

void UIPanelManager::HideAllPanel(Handle<UIPanel> exclude) {
  if (std::exchange(panelHide_, true)) return;
  cutSceneHidePanels_ = GetComponentsInChildren<UIPanel>();
  for (Handle<UIPanel> panel : cutSceneHidePanels_) {
    if (panel != exclude) panel->SetPanelVisible(false);
  }
}

void UIPanelManager::ShowAllPanel() {
  panelHide_ = false;
  for (Handle<UIPanel> panel : std::exchange(cutSceneHidePanels_, {})) {
    if (panel) panel->SetPanelVisible(true);
  }
}

}  // namespace tide
