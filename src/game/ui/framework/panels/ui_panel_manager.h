#pragma once

#include "game/core/singleton.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

/// Knows the panels below it by their class names, and which of them are shown.
class UIPanelManager : public Singleton<UIPanelManager> {
  REFLECTED(UIPanelManager, Singleton<UIPanelManager>)

 public:
  /// Whether this is a stage's canvas.
  bool InGamePanel() const { return inGamePanel_; }

  Handle<UIPanel> GetPanel(const std::string& panelName) const { return uiPanelDictionary_.Get(panelName); }
  template <class T>
  Handle<T> GetPanel() const {
    return GetPanel(TypeOf<T>().name).template As<T>();
  }

  /// Offers the back key to the shown panels, newest first, and answers whether one used it.
  bool CloseLastPanel();

  /// Hides the panels for a cut-scene, until `ShowAllPanel`. A second call meanwhile does nothing.
  void HideAllPanel(Handle<UIPanel> exclude);
  void ShowAllPanel();

 protected:
  void SingletonInitialize() override;

 private:
  bool inGamePanel_ = true;
  Map<std::string, Handle<UIPanel>> uiPanelDictionary_;
  /// Oldest first.
  List<std::string> currentShowingPanels_;
  bool panelHide_ = false;
  List<Handle<UIPanel>> cutSceneHidePanels_;
};

}  // namespace tide
