#pragma once

#include "game/core/singleton.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class AnimatedValue;
class CanvasGroup;
class Gesture;
class LongPressGesture;
class RawImage;
class ReleaseGesture;
class RenderTexture;
class UIPopup;
struct PopupEventArgs;

/// Knows the panels below it by their class names and which of them are shown, and freezes the scene behind them.
class UIPanelManager : public Singleton<UIPanelManager> {
  REFLECTED(UIPanelManager, Singleton<UIPanelManager>)

 public:
  using OnPanelEvent = Event<UIPanel&, UIPanelEventType>;
  using OnUIResponded = Event<UIPanel&, const UIEventArgs&>;
  /// What was pressed, or none, and where in canvas units.
  using OnUITouch = Event<Handle<SceneObject>, Vec2, UIInteractEventType>;

  /// Every event of every panel, after the manager has dealt with it.
  OnPanelEvent OnPanelTriggerEvent;
  /// Long presses and releases.
  OnUITouch OnUIPanelTouch;

  Handle<Canvas> MainCanvas;
  Handle<CanvasGroup> transitionBG;
  Handle<RawImage> captureBGRawImage;
  Handle<LongPressGesture> longPressGesture;
  Handle<ReleaseGesture> releaseGesture;

  /// Whether this is a stage's canvas, which stays inactive until the stage has been restored.
  bool InGamePanel() const { return inGamePanel_; }
  bool initialized() const { return initialized_; }

  // By class name. Each answers none or false for a panel that is not there.

  Handle<UIPanel> GetPanel(const std::string& panelName) const { return uiPanelDictionary_.Get(panelName); }
  bool IsPanelExists(const std::string& panelName) const { return uiPanelDictionary_.Contains(panelName); }
  bool IsPanelShowing(const std::string& panelName) const { return currentShowingPanels_.Contains(panelName); }
  bool ShowPanel(const std::string& panelName) { return ShowPanel(GetPanel(panelName)); }
  bool MoveToTop(const std::string& panelName) { return MoveToTop(GetPanel(panelName)); }
  /// False unless it was showing.
  bool HidePanel(const std::string& panelName);

  template <class T>
  Handle<T> GetPanel() const {
    return GetPanel(TypeOf<T>().name).template As<T>();
  }
  template <class T>
  bool IsPanelExists() const {
    return static_cast<bool>(GetPanel<T>());
  }
  template <class T>
  bool IsPanelShowing() const {
    return IsPanelShowing(TypeOf<T>().name);
  }
  template <class T>
  bool ShowPanel() {
    return ShowPanel(TypeOf<T>().name);
  }
  template <class T>
  bool MoveToTop() {
    return MoveToTop(TypeOf<T>().name);
  }
  template <class T>
  bool HidePanel() {
    return HidePanel(TypeOf<T>().name);
  }

  /// One that is showing already is only brought to the front.
  bool ShowPanel(Handle<UIPanel> panel);
  bool MoveToTop(Handle<UIPanel> panel);
  /// The one shown last, or none.
  Handle<UIPanel> GetLastPanel() const;
  /// Offers the back key to the shown panels, newest first, and answers whether one used it.
  bool CloseLastPanel();
  void CloseAllPanels(const List<Handle<UIPanel>>& excludes = {});
  /// "ShopPanel/Featured/Gem" shows that panel and hands it the rest.
  void ProcessUILink(const std::string& link);

  /// Hides the panels for a cut-scene, until `ShowAllPanel`. A second call meanwhile does nothing.
  void HideAllPanel(const List<Handle<UIPanel>>& excludes = {});
  void HideAllPanel(Handle<UIPanel> exclude) { HideAllPanel(List<Handle<UIPanel>>{exclude}); }
  void ShowAllPanel();
  /// Whether the cut-scene hiding is in force.
  bool panelHide() const { return panelHide_; }
  void FadeTransitionBG(float duration, bool fadeIn);

  /// How many panels and popups want the still picture; never below 0.
  int ShowCapBGCount() const { return showCapBGCount_; }
  void SetShowCapBGCount(int count);
  Ref<RenderTexture> CaptureBGRenderTexture() const;
  Ref<RenderTexture> GetCaptureSceneRenderTexture(bool reRender);
  Vec2 ToCanvasPoint(Vec2 position) const;

 protected:
  void SingletonInitialize() override;
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnStageSaveLoaded();
  void HandleOnPanelTriggerEvent(UIPanel& panel, UIPanelEventType type);
  void HandleOnShowPopup(const PopupEventArgs& e);
  void HandleOnHidePopup(const PopupEventArgs& e);
  void ShowCaptureBG();
  void HideCaptureBG();
  void OnLongPressed(Gesture& gesture);
  void OnReleased() { OnUIPanelTouch.Invoke(nullptr, Vec2::zero, UIInteractEventType::Released); }

  bool inGamePanel_ = true;
  bool initialized_ = false;
  Map<std::string, Handle<UIPanel>> uiPanelDictionary_;
  /// Oldest first.
  List<std::string> currentShowingPanels_;
  Ref<AnimatedValue> transitionBGFading_;
  int showCapBGCount_ = 0;
  List<Handle<UIPopup>> capturingPopups_;
  Ref<RenderTexture> captureSceneRenderTexture_;
  bool panelHide_ = false;
  List<Handle<UIPanel>> cutSceneHidePanels_;
};

}  // namespace tide
