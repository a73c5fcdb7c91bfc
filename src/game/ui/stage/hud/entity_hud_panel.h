#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class EntityHUD;

/// Holds every entity's heads-up display.
class EntityHudPanel : public UIPanel {
  REFLECTED(EntityHudPanel, UIPanel)

 public:
  /// The scene's panel, or none.
  static Handle<EntityHudPanel> Find();

  Handle<EntityHUD> AddHUD(Handle<EntityHUD> hudTemplate);
  void RemoveHUD(Handle<EntityHUD> hud);
};

}  // namespace tide
