#include "game/ui/stage/special_selection_mode_panel.h"

#include "engine/ui/text/text.h"

namespace tide {

REFLECT(SpecialSelectionModePanel) {
  FIELD(gameMsgTextGO);
  FIELD(gameMsgText);
}

void SpecialSelectionModePanel::ShowLongLastingMessage(const std::string& msg) {
  gameMsgTextGO->SetActive(true);
  gameMsgText->SetText(msg);
}

}  // namespace tide
