/*
 * Shows a prompt that stays until it is hidden, and passes the back key on to the command panel.
 */
#include "game/ui/stage/special_selection_mode_panel.h"

#include "engine/ui/text/text.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/stage/entity_command_panel.h"

namespace tide {

REFLECT(SpecialSelectionModePanel) {
  FIELD(gameMsgTextGO);
  FIELD(gameMsgText);
}

void SpecialSelectionModePanel::ShowLongLastingMessage(const std::string& msg) {
  gameMsgTextGO->SetActive(true);
  gameMsgText->SetText(msg);
}

bool SpecialSelectionModePanel::HandleBackButton() {
  // With no panel manager or no command panel, the key falls back to the base panel's handling.
  const Handle<EntityCommandPanel> commands =
      UIPanelManager::Exists() ? UIPanelManager::Instance()->GetPanel<EntityCommandPanel>() : nullptr;
  return commands ? commands->HandleBackButton() : Super::HandleBackButton();
}

}  // namespace tide
