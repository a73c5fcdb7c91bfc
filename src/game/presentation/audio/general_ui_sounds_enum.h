#pragma once

#include "engine/base/enum.h"

namespace tide {

/// The sounds that the whole interface shares; indexes into `AudioManager::GeneralUISounds`.
ENUM(GeneralUISoundsEnum, ButtonPress, ButtonRelease, PopupShow, PopupHide, Alert, AlertStrong, Cancel, Rewarded,
     Counting, None = 999);

}  // namespace tide
