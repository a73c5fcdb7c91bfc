/*
 * Shows and hides a panel by switching its canvas, and reports each step through `OnTriggerEvent`
 * so that listeners can keep track. Two flags decide whether the canvas is on: one for shown or
 * hidden, one that a cut-scene can take away. Waking wires the close buttons and the popup events,
 * and teardown takes the same handlers off again. Controls are wired in `ShowContent` and unwired
 * in `HideContent`.
 */
#include "game/ui/framework/panels/ui_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/ui/framework/popups/popup_manager.h"

namespace tide {

REFLECT(UIPanel) {
  FIELD(contentTransform);
  FIELD(autoInit);
  FIELD(closeButton);
  FIELD(bgCloseButton);
  FIELD(hideContentOnClickClose);
  FIELD(currencyInfoPaneDisplayType);
  FIELD(captureBG);
  FIELD(autoHandleOnShowPopup);
  METHOD(ShowContent);
  METHOD(HideContent);
  METHOD(HandleOnClickCloseAction);
}

Handle<Canvas> UIPanel::PanelCanvas() const {
  if (!panelCanvas_) panelCanvas_ = GetComponent<Canvas>();
  return panelCanvas_;
}

Handle<RectTransform> UIPanel::ContentTransform() const {
  return contentTransform ? contentTransform : GetComponent<RectTransform>();
}

bool UIPanel::IsActive() const { return PanelCanvas()->enabled(); }

void UIPanel::SetPanelEnabled(bool enabled) {
  panelEnabled_ = enabled;
  // Both flags must hold. A panel enabled while it is invisible keeps its canvas off, and
  // `SetPanelVisible(true)` then turns it on without another `ShowContent`.
  PanelCanvas()->SetEnabled(panelEnabled_ && panelVisible_);
}

void UIPanel::SetPanelVisible(bool visible) {
  panelVisible_ = visible;
  PanelCanvas()->SetEnabled(panelEnabled_ && panelVisible_);
}

void UIPanel::OnWake() {
  if (autoInit && !initialized_) Init();
  for (Handle<Button> button : {closeButton, bgCloseButton}) {
    if (button) button->onClick.Add(this, &UIPanel::HandleOnClickCloseAction);
  }
  if (const auto popups = PopupManager::Instance()) {
    popups->onShowPopup.Add(this, &UIPanel::HideUnderPopup);
    popups->onHidePopup.Add(this, &UIPanel::ReturnAfterPopup);
  }
}

void UIPanel::OnTeardown() {
  for (Handle<Button> button : {closeButton, bgCloseButton}) {
    if (button) button->onClick.Remove(this, &UIPanel::HandleOnClickCloseAction);
  }
  if (!PopupManager::Exists()) return;
  PopupManager::Instance()->onShowPopup.Remove(this, &UIPanel::HideUnderPopup);
  PopupManager::Instance()->onHidePopup.Remove(this, &UIPanel::ReturnAfterPopup);
}

void UIPanel::Init() {
  if (std::exchange(initialized_, true)) return;
  Log::Info("<color=red>UIPanel Init</color>:{}", name());
  cacheRectTransform_ = GetComponent<RectTransform>();
  // The starting state comes from the canvas, so a panel whose canvas is on at this point counts
  // as shown.
  panelEnabled_ = IsActive();
}

void UIPanel::ShowContent() {
  // Showing a shown panel again must not wire its controls twice.
  if (panelEnabled_) RemoveListener();
  AddListener();
  SetPanelEnabled(true);
  OnTriggerEvent.Invoke(*this, UIPanelEventType::Show);
}

void UIPanel::HideContent() {
  Log::Info("Hide panel : {}", name());
  // Sent before the canvas goes off, so handlers still find the panel enabled.
  OnTriggerEvent.Invoke(*this, UIPanelEventType::Hide);
  SetPanelEnabled(false);
  RemoveListener();
}

void UIPanel::HandleOnClickCloseAction() {
  OnTriggerEvent.Invoke(*this, UIPanelEventType::Close);
  if (hideContentOnClickClose) HideContent();
}

void UIPanel::HideUnderPopup() {
  // A panel is hidden by its canvas, and its content stays active: only one that is shown steps aside.
  if (!autoHandleOnShowPopup || !panelEnabled_) return;
  // Remembers that the popup caused the hiding. `ReturnAfterPopup` clears it as it reads it, so
  // one hiding leads to one return.
  showWhenPopupHiden_ = true;
  HideContent();
}

void UIPanel::ReturnAfterPopup() {
  if (autoHandleOnShowPopup && std::exchange(showWhenPopupHiden_, false)) ShowContent();
}

}  // namespace tide
