#pragma once

#include "game/ui/framework/bubbles/ui_bubble.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

/// Shows one speech or information bubble at a time.
class DialogBubblePanel : public UIPanel {
  REFLECTED(DialogBubblePanel, UIPanel)

 public:
  /// By `UIBubble::BubbleType`.
  List<Handle<UIBubble>> bubbleTemplates;
  Handle<SceneObject> bubbleContainer;

  /// Reuses the current bubble if it is of that type.
  Handle<UIBubble> AddBubble(UIBubble::BubbleType type);
  bool IsShowingBubble() const { return currentBubble_ && currentBubble_->object()->activeInHierarchy(); }
  void HideBubble();
  /// What the back key does to the bubble.
  void DeleteBubble() { HideBubble(); }

 private:
  Handle<UIBubble> currentBubble_;
  UIBubble::BubbleType currentBubbleType_ = UIBubble::BubbleType::none;
};

}  // namespace tide
