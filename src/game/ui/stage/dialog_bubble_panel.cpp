#include "game/ui/stage/dialog_bubble_panel.h"

namespace tide {

REFLECT(DialogBubblePanel) {
  FIELD(bubbleTemplates);
  FIELD(bubbleContainer);
}

Handle<UIBubble> DialogBubblePanel::AddBubble(UIBubble::BubbleType type) {
  if (type != currentBubbleType_) {
    HideBubble();
    currentBubble_ = Instantiate(bubbleTemplates[static_cast<int>(type)], bubbleContainer);
    currentBubbleType_ = type;
  }
  currentBubble_->object()->SetActive(true);
  return currentBubble_;
}

void DialogBubblePanel::HideBubble() {
  if (currentBubble_) currentBubble_->object()->SetActive(false);
}

}  // namespace tide
