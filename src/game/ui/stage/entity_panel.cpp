#include "game/ui/stage/entity_panel.h"

#include "game/ui/stage/entities/entity_popup_info.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(EntityPanel) {}

void EntityPanel::UpdateCharInventoryPanel() {
  if (!CharacterControlManager::Instance()->IsAnySurvivalCharacterSelected()) {
    OnSelectChanged(-1);
    return Hide();
  }
  OnSelectChanged(0);
  const auto info = MakeRef<InventoryPopupInfo>();
  info->unit = activeUnit_;
  InGameMenuControl::Instance()->ShowPopupInPanel(PopupManager::BACKPACK_POPUP_KEY, info);
}

void EntityPanel::Hide() { InGameMenuControl::Instance()->ClearPopupList(); }

void EntityPanel::OnSelectChanged(int selectedIdx) {
  CharacterControlManager::Instance()->activeUnitIndex = selectedIdx;
  activeUnit_ = InGameMenuControl::Instance()->ActiveUnit();
}

}  // namespace tide
