#include "game/world/units/player_char.h"

#include "game/world/entity/highlight_helper.h"

namespace tide {

REFLECT(PlayerChar) { FIELD(highlight); }

void PlayerChar::Initialize(Unit&) {}
void PlayerChar::OnEntityDisappearing() {}

}  // namespace tide
