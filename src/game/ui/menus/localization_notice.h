#pragma once

#include "engine/base/action.h"

namespace tide {

/// Whether the current language says of itself that it is unfinished.
bool IsLocalizationWip();
void ShowLocalizationWipNotice(Action<> confirmed);

}  // namespace tide
