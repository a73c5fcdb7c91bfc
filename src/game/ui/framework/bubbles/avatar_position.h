#pragma once

#include "engine/engine.h"

namespace tide {

/// On which side of a dialogue its speaker stands.
ENUM(AvatarPosition, DEFAULT, LEFT, RIGHT);

}  // namespace tide
