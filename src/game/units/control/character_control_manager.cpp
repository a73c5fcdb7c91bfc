#include "game/units/control/character_control_manager.h"

namespace tide {

REFLECT(CharacterControlManager) {}

void CharacterControlManager::SingletonInitialize() {}

}  // namespace tide
