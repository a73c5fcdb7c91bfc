#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

/// The stage screen's command bar.
class EntityCommandPanel : public UIPanel {
  REFLECTED(EntityCommandPanel, UIPanel)
};

}  // namespace tide
