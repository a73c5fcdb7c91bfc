/*
 * Registers the list of tutorial steps for loading from data.
 */
#include "game/data/stages/game_settings.h"

#include "game/stage/tutorial/tutorial_config.h"

namespace tide {

REFLECT(GameSettings) { FIELD(tutorials); }

}  // namespace tide
