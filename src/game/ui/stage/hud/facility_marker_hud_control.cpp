/*
 * Wires action 0 and action 1 to the callbacks held in OnCancel and OnConfirm, and switches the
 * look of the confirm button with each validity the marker reports. The callbacks and the marker
 * must be set before OnEntityCreated runs, because it takes them over there.
 */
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
  if (!hud_) return;
  if (const Handle<HUDAction> cancel = hud_->actions.ElementAtSafe(kCancelAction)) cancel->Init(OnCancel);
  if (const Handle<HUDAction> confirm = hud_->actions.ElementAtSafe(kConfirmAction)) confirm->Init(OnConfirm);
  // Detaching first keeps a repeated creation from leaving a handler on the marker heard before.
  StopListeningToMarker();
  listenedMarker_ = FacilityMarker;
  if (!listenedMarker_) return;
  listenedMarker_->OnUpdatePosition.Add(this, &FacilityMarkerHudControl::ShowValidity);
  ShowValidity(listenedMarker_->IsValidLocation(true));
}

void FacilityMarkerHudControl::OnTeardown() {
  StopListeningToMarker();
  Super::OnTeardown();
}

void FacilityMarkerHudControl::StopListeningToMarker() {
  if (listenedMarker_) listenedMarker_->OnUpdatePosition.Remove(this, &FacilityMarkerHudControl::ShowValidity);
  listenedMarker_ = nullptr;
}

void FacilityMarkerHudControl::ShowValidity(bool valid) {
  const Handle<HUDAction> confirm = hud_ ? hud_->actions.ElementAtSafe(kConfirmAction) : nullptr;
  // Visual only: raycastTarget stays as it was, so a click on the dimmed button still reaches
  // OnConfirm.
  if (confirm) confirm->SetInteractable(valid, true);
}

}  // namespace tide
