/*
 * Tracks which panels are shown by listening to the events they raise, so a panel that shows or
 * hides itself is recorded just like one handled through the manager. `ShowPanel` calls the
 * panel's `ShowContent`, whose Show event comes back here and updates the list, the sibling order
 * and the still picture. Panels and popups share one count of how many want that picture, and the
 * scene returns when it reaches 0. Cut-scene hiding works apart from this and leaves the list as
 * it is.
 */
#include "game/ui/framework/panels/ui_panel_manager.h"

#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "game/core/component_extensions.h"
#include "game/core/global_var.h"
#include "game/core/timing/animated_value.h"
#include "game/persistence/stage_save_manager.h"
#include "game/ui/framework/panels/scene_picture.h"
#include "game/ui/framework/popups/popup_manager.h"

namespace tide {

REFLECT(UIPanelManager) {
  FIELD(MainCanvas);
  FIELD(transitionBG);
  FIELD(captureBGRawImage);
  FIELD(longPressGesture);
  FIELD(releaseGesture);
  FIELD(inGamePanel_);
  METHOD(ProcessUILink);
}

void UIPanelManager::SingletonInitialize() {
  const List<Handle<UIPanel>> panels = GetComponentsInChildren<UIPanel>(true);
  for (Handle<UIPanel> panel : panels) {
    // Subscribed before `Init`, so that an event raised during initialization already reaches the
    // manager.
    panel->OnTriggerEvent.Add(this, &UIPanelManager::HandleOnPanelTriggerEvent);
    Guarded([&] { panel->Init(); });
    if (!uiPanelDictionary_.TryAdd(panel->className(), panel)) Log::Error("Two panels are a {}", panel->className());
  }
  initialized_ = true;
}

void UIPanelManager::OnWake() {
  Super::OnWake();
  // A stage's canvas switches itself off here and waits for `OnStageSaveLoaded` to switch it on.
  if (inGamePanel_) {
    object()->SetActive(false);
    StageSaveManager::Instance()->AddSaveRestoreRoutine<&UIPanelManager::OnStageSaveLoaded>(
        this, GlobalVar::SaveRestoreExecuteOrder::UI);
  }
  if (longPressGesture) longPressGesture->Recognized.Add(this, &UIPanelManager::OnLongPressed);
  if (releaseGesture) releaseGesture->Recognized.Add(this, &UIPanelManager::OnReleased);
  PopupManager::Instance()->onShowPopup.Add(this, &UIPanelManager::HandleOnShowPopup);
  PopupManager::Instance()->onHidePopup.Add(this, &UIPanelManager::HandleOnHidePopup);
}

void UIPanelManager::OnTeardown() {
  uiPanelDictionary_.clear();
  if (inGamePanel_ && StageSaveManager::Exists()) {
    StageSaveManager::Instance()->RemoveSaveRestoreRoutine({this, &UIPanelManager::OnStageSaveLoaded});
  }
  OnPanelTriggerEvent.Clear();
  OnUIPanelTouch.Clear();
  if (captureSceneRenderTexture_) captureSceneRenderTexture_->Release();
}

void UIPanelManager::OnStageSaveLoaded() {
  if (inGamePanel_) object()->SetActive(true);
  initialized_ = true;
}

bool UIPanelManager::ShowPanel(Handle<UIPanel> panel) {
  if (!panel) return false;
  // The list holds class names, so this test relies on the object bearing the name of its class.
  if (IsPanelShowing(panel->name())) return MoveToTop(panel);
  panel->ShowContent();
  return true;
}

bool UIPanelManager::MoveToTop(Handle<UIPanel> panel) {
  if (!panel) return false;
  // This changes the sibling order but not `currentShowingPanels_`. After A and B are shown and A
  // is moved to the top, `GetLastPanel` still answers B.
  panel->object()->SetAsLastSibling();
  panel->HandleMoveToTop();
  return true;
}

bool UIPanelManager::HidePanel(const std::string& panelName) {
  const Handle<UIPanel> panel = GetPanel(panelName);
  if (!panel || !IsPanelShowing(panelName)) return false;
  // The name leaves the list through the Hide event that this call raises.
  panel->HideContent();
  return true;
}

Handle<UIPanel> UIPanelManager::GetLastPanel() const {
  return currentShowingPanels_.empty() ? nullptr : GetPanel(currentShowingPanels_.back());
}

void UIPanelManager::HandleOnPanelTriggerEvent(UIPanel& panel, UIPanelEventType type) {
  if (type == UIPanelEventType::Show) {
    // `ShowContent` raises Show even for a panel that is already shown. Only the first one adds
    // the name and raises the count, so that a single Hide balances it.
    const bool enters = !IsPanelShowing(panel.className());
    if (enters) currentShowingPanels_.Add(panel.className());
    MoveToTop(&panel);
    if (enters && panel.captureBG) SetShowCapBGCount(showCapBGCount_ + 1);
  } else if (type == UIPanelEventType::Hide) {
    // `Remove` tells whether the panel was listed; a Hide from a panel that was not shown leaves
    // the count alone.
    if (currentShowingPanels_.Remove(panel.className()) && panel.captureBG) SetShowCapBGCount(showCapBGCount_ - 1);
  }
  OnPanelTriggerEvent.Invoke(panel, type);
}

bool UIPanelManager::CloseLastPanel() {
  // Works on a copy, because a panel that handles the key may show or hide panels and so change
  // the list.
  const List<std::string> showing = currentShowingPanels_;
  for (int i = showing.count() - 1; i >= 0; --i) {
    const Handle<UIPanel> panel = GetPanel(showing[i]);
    if (panel->HandleBackButton()) return true;
    // A panel that neither uses the key nor may be closed by it is passed over, and the next older
    // one is asked.
    if (!panel->hideContentOnClickClose) continue;
    panel->HandleOnClickCloseAction();
    return true;
  }
  return false;
}

void UIPanelManager::CloseAllPanels(const List<Handle<UIPanel>>& excludes) {
  // Copied because each `HidePanel` takes a name out of the list while the loop runs.
  for (const std::string& panelName : currentShowingPanels_.Copy()) {
    if (!excludes.Contains(GetPanel(panelName))) HidePanel(panelName);
  }
}

void UIPanelManager::ProcessUILink(const std::string& link) {
  // For "ShopPanel/Featured/Gem" the slash is at 9: the panel is "ShopPanel" and it receives
  // "Featured/Gem". Without a slash the whole link is the name, and "ShopPanel/" shows the panel
  // but hands it nothing.
  const size_t slash = link.find('/');
  const Handle<UIPanel> panel = GetPanel(link.substr(0, slash));
  if (!panel) return;
  if (!panel->IsActive()) ShowPanel(panel);
  if (slash != link.npos && slash + 1 < link.size()) panel->ProcessUILink(link.substr(slash + 1));
}

void UIPanelManager::HideAllPanel(const List<Handle<UIPanel>>& excludes) {
  // A second call must not replace the list that `ShowAllPanel` will restore from.
  if (std::exchange(panelHide_, true)) return;
  cutSceneHidePanels_ = GetComponentsInChildren<UIPanel>();
  for (Handle<UIPanel> panel : cutSceneHidePanels_) {
    // Only the visible flag changes, so `panelEnabled_` survives the cut-scene: shown panels come
    // back, and hidden ones stay hidden.
    if (!excludes.Contains(panel)) panel->SetPanelVisible(false);
  }
}

void UIPanelManager::ShowAllPanel() {
  panelHide_ = false;
  for (Handle<UIPanel> panel : std::exchange(cutSceneHidePanels_, {})) {
    // A panel may have been destroyed since it was listed.
    if (panel) panel->SetPanelVisible(true);
  }
}

void UIPanelManager::FadeTransitionBG(float duration, bool fadeIn) {
  // Two running fades would both write the alpha. `t` is clamped and, for fading out, reversed:
  // 0.25 gives an alpha of 0.75.
  if (transitionBGFading_) transitionBGFading_->StopAnimatingValue();
  const Action<float> fade(this, [this, fadeIn](float t) { transitionBG->alpha = Clamp01(fadeIn ? t : 1 - t); });
  transitionBGFading_ = MakeRef<AnimatedValue>(this, fade, nullptr, true);
  transitionBGFading_->StartAnimatingValue(duration);
}

void UIPanelManager::HandleOnShowPopup(const PopupEventArgs& e) {
  if (!e.popup->captureBG) return;
  // Remembering the popup lets its closing lower the count exactly when its opening raised it,
  // even if `captureBG` has changed in between.
  capturingPopups_.Add(e.popup);
  SetShowCapBGCount(showCapBGCount_ + 1);
}

void UIPanelManager::HandleOnHidePopup(const PopupEventArgs& e) {
  if (capturingPopups_.Remove(e.popup)) SetShowCapBGCount(showCapBGCount_ - 1);
}

void UIPanelManager::SetShowCapBGCount(int count) {
  // The clamp keeps a surplus decrease from leaving a negative count, which would swallow the next
  // request.
  showCapBGCount_ = std::max(count, 0);
  showCapBGCount_ == 0 ? HideCaptureBG() : ShowCaptureBG();
}

void UIPanelManager::ShowCaptureBG() {
  // From 2 upwards the picture on screen stays. A count of 1 takes a new one, whether it rose from
  // 0 or fell from 2.
  if (showCapBGCount_ > 1 || !captureBGRawImage) return;
  captureBGRawImage->SetTexture(GetCaptureSceneRenderTexture(true));
  // Without a picture it would cover the screen in white.
  captureBGRawImage->SetEnabled(captureBGRawImage->texture() != nullptr);
  // Switched off after the picture has been taken, since the picture now stands in for what this
  // camera shows.
  SetEnable(ScenePicture::GestureCamera(), false);
}

void UIPanelManager::HideCaptureBG() {
  SetEnable(captureBGRawImage, false);
  SetEnable(ScenePicture::GestureCamera(), true);
}

Ref<RenderTexture> UIPanelManager::CaptureBGRenderTexture() const {
  return captureBGRawImage ? captureBGRawImage->texture().As<RenderTexture>() : nullptr;
}

Ref<RenderTexture> UIPanelManager::GetCaptureSceneRenderTexture(bool reRender) {
  // The old texture is passed along so that it can be drawn into again. Without `reRender` an
  // existing picture is answered unchanged.
  if (reRender || !captureSceneRenderTexture_) {
    captureSceneRenderTexture_ = ScenePicture::Take(captureSceneRenderTexture_);
  }
  return captureSceneRenderTexture_;
}

Vec2 UIPanelManager::ToCanvasPoint(Vec2 position) const {
  const Vec2 size = MainCanvas->rectTransform()->sizeDelta();
  // Scales each axis by its share of the screen: (960, 540) on a 1920 by 1080 screen, with a
  // canvas of 1280 by 720, becomes (640, 360).
  return {position.x / Screen::width() * size.x, position.y / Screen::height() * size.y};
}

void UIPanelManager::OnLongPressed(Gesture& gesture) {
  // `front()` needs at least one pointer. With several, only the first is reported.
  if (gesture.pointerCount() == 0) return;
  const Pointer pointer = gesture.activePointers().front();
  OnUIPanelTouch.Invoke(pointer.pressTarget, ToCanvasPoint(pointer.position), UIInteractEventType::LongPressed);
}

}  // namespace tide
