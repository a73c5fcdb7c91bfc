#pragma once

#include "game/ui/framework/panels/ui_panel.h"
#include "game/ui/framework/panels/ui_panel_manager.h"

namespace tide {

class EntityHUD;

/// Holds every entity's heads-up display. It stands right in front of the top bar, so that the buttons over an
/// entity near the top of the view are seen and take their taps, and behind every other panel.
class EntityHudPanel : public UIPanel {
  REFLECTED(EntityHudPanel, UIPanel)

 public:
  /// The scene's panel, or none.
  static Handle<EntityHudPanel> Find();

  Handle<EntityHUD> AddHUD(Handle<EntityHUD> hudTemplate);
  void RemoveHUD(Handle<EntityHUD> hud);

 protected:
  void OnFirstFrame() override;
  void OnTeardown() override;

 private:
  void OnPanelTriggerEvent(UIPanel& panel, UIPanelEventType type);
  void StandInFrontOf(const UIPanel& panel);
};

}  // namespace tide
