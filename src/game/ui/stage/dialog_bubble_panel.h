#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

/// Shows one speech or information bubble at a time.
class DialogBubblePanel : public UIPanel {
  REFLECTED(DialogBubblePanel, UIPanel)

 public:
  bool IsShowingBubble() const { return currentBubble_ && currentBubble_->object()->activeInHierarchy(); }
  void HideBubble();
  /// What the back key does to the bubble.
  void DeleteBubble() { HideBubble(); }

 private:
  Handle<Component> currentBubble_;
};

}  // namespace tide
