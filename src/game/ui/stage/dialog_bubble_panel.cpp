#include "game/ui/stage/dialog_bubble_panel.h"

namespace tide {

REFLECT(DialogBubblePanel) {}

void DialogBubblePanel::HideBubble() {
  if (currentBubble_) currentBubble_->object()->SetActive(false);
}

}  // namespace tide
