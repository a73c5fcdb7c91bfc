#include "game/world/units/unit.h"

namespace tide {

void Unit::SetUpSurvivalActor() {}
void Unit::AddSkillCommand() {}
void Unit::PrepareHeroRevival() {}

}  // namespace tide
