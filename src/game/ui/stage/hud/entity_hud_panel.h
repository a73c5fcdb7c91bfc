#pragma once

#include "game/ui/framework/panels/ui_panel.h"
#include "game/ui/framework/panels/ui_panel_manager.h"

namespace tide {

class EntityHUD;

/// Holds every entity's heads-up display. The displays belong to the world: the panel stands behind every other
/// panel, the top bar too, even when it is shown again, so that a panel covers them and takes the taps over them.
/// The buttons over an entity keep below the top bar (`EntityHUD::actionsTopMargin`).
class EntityHudPanel : public UIPanel {
  REFLECTED(EntityHudPanel, UIPanel)

 public:
  /// The scene's panel, or none.
  static Handle<EntityHudPanel> Find();

  Handle<EntityHUD> AddHUD(Handle<EntityHUD> hudTemplate);
  void RemoveHUD(Handle<EntityHUD> hud);

 protected:
  void OnFirstFrame() override;
  /// A panel that is shown comes to the front; this one goes back behind the others.
  void HandleMoveToTop() override;

 private:
  void StandBehindThePanels();
};

}  // namespace tide
