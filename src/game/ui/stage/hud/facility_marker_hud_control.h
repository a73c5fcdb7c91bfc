#pragma once

#include "game/ui/stage/hud/entity_hud_control.h"

namespace tide {

class FacilityMarker;

/// The cancel and confirm buttons that travel with the ghost of building mode.
class FacilityMarkerHudControl : public EntityHudControl {
  REFLECTED(FacilityMarkerHudControl, EntityHudControl)

 public:
  Handle<tide::FacilityMarker> FacilityMarker;
  Action<> OnCancel;
  Action<> OnConfirm;
  Action<> OnReturn;
};

}  // namespace tide
