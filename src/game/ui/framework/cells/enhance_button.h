#pragma once

#include "engine/ui/controls/button.h"

namespace tide {

/// The game's button.
class EnhanceButton : public Button {
  REFLECTED(EnhanceButton, Button)
};

}  // namespace tide
