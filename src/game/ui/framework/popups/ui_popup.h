#pragma once

#include "engine/engine.h"

namespace tide {

/// The base of what a popup is filled from.
class PopupInfo : public Object {
 public:
  bool hideBackButton = true;
  Action<> onPopupHide;
  Action<> onClose;
};

/// A dialog above the panels, opened and closed by the `PopupManager`.
class UIPopup : public Component {
  REFLECTED(UIPopup, Component)

 public:
  Ref<PopupInfo> popupInfo;
  bool CanCloseByBackButton = true;

  /// Whether its canvas is on.
  bool Visibility() const;
  void SetVisibility(bool visible);

  virtual void HandlePopupInfo(Ref<PopupInfo> info) { popupInfo = std::move(info); }
  virtual void Show();
  /// Answers whether the back key was used.
  virtual bool HandleBackButtonClose() { return (popupInfo && popupInfo->hideBackButton) || !CanCloseByBackButton; }
};

}  // namespace tide
