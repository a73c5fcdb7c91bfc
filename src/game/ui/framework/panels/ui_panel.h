#pragma once

#include "engine/engine.h"

namespace tide {

/// A screen or a part of one, shown and hidden by the `UIPanelManager`.
class UIPanel : public Component {
  REFLECTED(UIPanel, Component)

 public:
  bool hideContentOnClickClose = false;

  virtual void HandleOnClickCloseAction();
  /// Answers whether the panel used the back key.
  virtual bool HandleBackButton() { return false; }
  virtual void HideContent();
};

}  // namespace tide
