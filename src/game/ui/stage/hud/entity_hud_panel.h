#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

/// Holds every entity's heads-up display.
class EntityHudPanel : public UIPanel {
  REFLECTED(EntityHudPanel, UIPanel)
};

}  // namespace tide
