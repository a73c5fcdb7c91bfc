#include "game/world/units/player_char.h"

namespace tide {

REFLECT(PlayerChar) { FIELD(highlight); }

void PlayerChar::Initialize(Unit&) {}
void PlayerChar::OnEntityDisappearing() {}

}  // namespace tide
