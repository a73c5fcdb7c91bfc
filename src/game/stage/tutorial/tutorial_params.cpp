/*
 * Registers the three tutorial parameter records, which add no reflected fields.
 */
#include "game/stage/tutorial/tutorial_params.h"

namespace tide {

REFLECT(TutorialParams) {}
REFLECT(TutorialConditionParams) {}
REFLECT(TutorialActionParams) {}

}  // namespace tide
