#pragma once

#include "engine/engine.h"

namespace tide {

/// A screen or a part of one, shown and hidden by the `UIPanelManager`.
class UIPanel : public Component {
  REFLECTED(UIPanel, Component)

 public:
  bool hideContentOnClickClose = false;

  /// False while a cut-scene hides the panel, whether or not it is shown.
  bool PanelVisible() const { return panelVisible_; }
  void SetPanelVisible(bool visible) { panelVisible_ = visible; }

  virtual void HandleOnClickCloseAction();
  /// Answers whether the panel used the back key.
  virtual bool HandleBackButton() { return false; }
  virtual void HideContent();

 private:
  bool panelVisible_ = true;
};

}  // namespace tide
