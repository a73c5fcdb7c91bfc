#include "game/ui/stage/hud/facility_marker_hud_control.h"

#include "game/survival/building/facility_marker.h"
#include "game/ui/stage/hud/hud_action.h"

namespace tide {

constexpr int kCancelAction = 0;
constexpr int kConfirmAction = 1;

REFLECT(FacilityMarkerHUD) {}

REFLECT(FacilityMarkerHudControl) {}

void FacilityMarkerHudControl::OnEntityCreated() {
  Super::OnEntityCreated();
  if (!hud_ || !FacilityMarker) return;
  hud_->actions[kCancelAction]->Init(OnCancel);
  hud_->actions[kConfirmAction]->Init(OnConfirm);
  FacilityMarker->OnUpdatePosition.Remove(this, &FacilityMarkerHudControl::ShowValidity);
  FacilityMarker->OnUpdatePosition.Add(this, &FacilityMarkerHudControl::ShowValidity);
  ShowValidity(FacilityMarker->IsValidLocation(true));
}

void FacilityMarkerHudControl::ShowValidity(bool valid) {
  if (hud_) hud_->actions[kConfirmAction]->SetInteractable(valid, true);
}

}  // namespace tide
