/*
 * Registers the two manager types for reflection and does nothing more.
 */
#include "game/survival/resources/survival_stage_managers.h"

namespace tide {

REFLECT(SurvivalQuestManager) {}
REFLECT(SurvivalSpecialEventManager) {}

}  // namespace tide
