#pragma once

#include "engine/base/enum.h"

namespace tide {

ENUM(CharacterRarity, None = -1, Normal, Rare, Epic, Legendary);

/// Which characters a draw or a package may give: any, owned ones, new ones, or one that is named.
ENUM(OutcomeCondition, None, Existing, NewOnly, Specific);

}  // namespace tide
