#pragma once

#include "engine/base/enum.h"

namespace tide {

ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InQuint, OutQuint, InBack, OutBack,
     InOutBack);

/// Maps 0 to 0 and 1 to 1; the "back" eases overshoot in between.
float Evaluate(Ease ease, float progress);

}  // namespace tide
