#pragma once

#include "game/ui/stage/hud/entity_hud_control.h"

namespace tide {

class HUDAction;
class Sprite;

/// A hero's display. It outlasts the hero's death, so that the revive button can show on it.
class PlayerHudControl : public EntityHudControl {
  REFLECTED(PlayerHudControl, EntityHudControl)

 public:
  Ref<Sprite> reviveIcon;

  void OnEntityCreated() override;
  void StartReviveAction(const Action<>& callback);
  void UpdateReviveProgress(float progress);
  void EndReviveAction();
  bool OffersRevive() const { return static_cast<bool>(reviveAction_); }

 private:
  Handle<HUDAction> reviveAction_;
};

}  // namespace tide
