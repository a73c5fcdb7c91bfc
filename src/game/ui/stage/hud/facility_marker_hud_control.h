#pragma once

#include "game/ui/stage/hud/entity_hud.h"
#include "game/ui/stage/hud/entity_hud_control.h"

namespace tide {

class FacilityMarker;

/// The display of building mode's ghost: action 0 cancels and action 1 confirms.
class FacilityMarkerHUD : public EntityHUD {
  REFLECTED(FacilityMarkerHUD, EntityHUD)
};

/// The cancel and confirm buttons that travel with the ghost of building mode.
class FacilityMarkerHudControl : public EntityHudControl {
  REFLECTED(FacilityMarkerHudControl, EntityHudControl)

 public:
  Handle<tide::FacilityMarker> FacilityMarker;
  Action<> OnCancel;
  Action<> OnConfirm;
  Action<> OnReturn;

  Handle<EntityHUD> HUD() const { return hud_; }
  void OnEntityCreated() override;

 protected:
  void OnTeardown() override;

 private:
  void ShowValidity(bool valid);
  void StopListeningToMarker();

  /// The marker heard, which building mode may have swapped for another since.
  Handle<tide::FacilityMarker> listenedMarker_;
};

}  // namespace tide
