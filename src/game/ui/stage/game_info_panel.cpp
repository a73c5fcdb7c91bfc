#include "game/ui/stage/game_info_panel.h"

namespace tide {

REFLECT(GameInfoPanel) {}

void GameInfoPanel::OnWake() { Super::OnWake(); }

void GameInfoPanel::OnTeardown() { Super::OnTeardown(); }

}  // namespace tide
