#include "game/ui/stage/game_info_panel.h"

namespace tide {

REFLECT(GameInfoPanel) {}

}  // namespace tide
