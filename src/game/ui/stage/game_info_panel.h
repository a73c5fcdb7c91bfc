#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

/// The bar along the top of the stage screen, with its side buttons.
class GameInfoPanel : public UIPanel {
  REFLECTED(GameInfoPanel, UIPanel)

 public:
  void HideSideButtons(bool hide);
};

}  // namespace tide
