#pragma once

#include "game/ui/framework/panels/ui_event_args.h"

namespace tide {

class Button;
class Canvas;
class RectTransform;

/// Which currencies the currency bar shows while a panel is the newest one.
ENUM(CurrencyInfoPanelDisplayType, Default, All, None, CharPage);

/// A screen or a part of one, placed below the `UIPanelManager` and named after its class. It is shown and hidden
/// through its own canvas, so its object stays active. Overrides call `Super`'s.
class UIPanel : public Component {
  REFLECTED(UIPanel, Component)

 public:
  Event<UIPanel&, const UIEventArgs&> OnResponded;
  Event<UIPanel&, UIPanelEventType> OnTriggerEvent;

  /// The root of what is seen; the panel's own rectangle unless set.
  Handle<RectTransform> contentTransform;
  bool autoInit = false;
  Handle<Button> closeButton;
  Handle<Button> bgCloseButton;
  /// The close action also hides it, and the back key may close it.
  bool hideContentOnClickClose = false;
  CurrencyInfoPanelDisplayType currencyInfoPaneDisplayType = CurrencyInfoPanelDisplayType::Default;
  /// While it is shown, a still picture stands in for the scene.
  bool captureBG = false;
  /// It hides when a popup opens, and comes back when any popup closes.
  bool autoHandleOnShowPopup = false;

  Handle<Canvas> PanelCanvas() const;
  Handle<RectTransform> ContentTransform() const;
  Handle<RectTransform> CacheRectTransform() const { return cacheRectTransform_; }
  bool initialized() const { return initialized_; }
  /// Whether its canvas is on: it is shown, and no cut-scene hides it.
  bool IsActive() const;
  bool PanelEnabled() const { return panelEnabled_; }
  void SetPanelEnabled(bool enabled);
  bool PanelVisible() const { return panelVisible_; }
  void SetPanelVisible(bool visible);

  virtual void Init();
  virtual void HideContent();
  virtual void ShowContent();
  virtual void HandleMoveToTop() {}
  virtual void HandleOnClickCloseAction();
  /// Takes what follows the panel's name in a deep link.
  virtual void ProcessUILink(const std::string& /*subLink*/) {}
  /// Answers whether the panel used the back key.
  virtual bool HandleBackButton() { return false; }

  void SendRespond(const UIEventArgs& args) { OnResponded.Invoke(*this, args); }

 protected:
  void OnWake() override;
  void OnTeardown() override;

  /// Wire the controls for as long as the panel is shown.
  virtual void AddListener() {}
  virtual void RemoveListener() {}
  void TriggerInteract() { OnTriggerEvent.Invoke(*this, UIPanelEventType::Interact); }

 private:
  void HideUnderPopup();
  void ReturnAfterPopup();

  mutable Handle<Canvas> panelCanvas_;
  Handle<RectTransform> cacheRectTransform_;
  bool panelEnabled_ = false;
  bool panelVisible_ = true;
  bool initialized_ = false;
  bool showWhenPopupHiden_ = false;
};

}  // namespace tide
