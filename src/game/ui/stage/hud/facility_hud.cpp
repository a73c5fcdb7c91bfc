/*
 * Spreads a facility's buttons over a fan of points and lets one of them carry a progress ring.
 * `showingProgress_` is that button's index in `actions`, or -1 for none. Opening the fan places
 * the buttons, while closing it hides them all except the one with progress, which moves to the
 * centre.
 */
#include "game/ui/stage/hud/facility_hud.h"

#include <algorithm>

#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/stage/hud/hud_action.h"

namespace tide {

REFLECT(FacilityHUD) {
  FIELD(selectCircleImage);
  FIELD(actionButtonPoints);
}

Handle<HUDAction> FacilityHUD::AddAction(const Ref<Sprite>& icon, const Action<>& onTrigger, int posIdx) {
  const Handle<HUDAction> action = Super::AddAction(icon, onTrigger, posIdx);
  if (actions.count() < actionButtonPoints.count() && posIdx < actionButtonPoints.count()) {
    // Holds only until the fan opens, when buttons are placed by their index in the list.
    action->CacheRectTransform()->SetAnchoredPosition(actionButtonPoints[posIdx]);
  }
  return action;
}

void FacilityHUD::ShowAntions(bool show) {
  Super::ShowAntions(show);
  if (selectCircleImage) selectCircleImage->SetEnabled(show);
  if (show) {
    // An action that the template gives no point keeps its place.
    const int placed = std::min(actions.count(), actionButtonPoints.count());
    for (int i = 0; i < placed; ++i) actions[i]->CacheRectTransform()->SetAnchoredPosition(actionButtonPoints[i]);
  } else if (const Handle<HUDAction> action = ProgressAction()) {
    // The base call has just hidden every button, so this one is brought back afterwards.
    action->CacheRectTransform()->SetAnchoredPosition(Vec2::zero);
    action->object()->SetActive(true);
  }
}

void FacilityHUD::StartProgress(int actionIndex) {
  // Starting the same index again leaves its ring as it is.
  if (const Handle<HUDAction> previous = ProgressAction(); previous && showingProgress_ != actionIndex) {
    previous->EndProgress();
    previous->object()->SetActive(false);
  }
  showingProgress_ = actionIndex;
  const Handle<HUDAction> action = ProgressAction();
  if (!action) return;
  action->object()->SetActive(true);
  if (!ShowingSelectPanel) action->CacheRectTransform()->SetAnchoredPosition(Vec2::zero);
  action->StartProgress();
}

void FacilityHUD::UpdateProgress(float progress) {
  if (const Handle<HUDAction> action = ProgressAction()) action->UpdateProgress(progress);
}

void FacilityHUD::EndProgress() {
  if (const Handle<HUDAction> action = ProgressAction()) {
    action->EndProgress();
    // With the fan open the button stays, as it is still one of the choices.
    if (!ShowingSelectPanel) action->object()->SetActive(false);
  }
  showingProgress_ = -1;
}

// An index beyond the list gives none, so progress for a button that was not added shows nothing.
Handle<HUDAction> FacilityHUD::ProgressAction() const {
  if (showingProgress_ < 0 || showingProgress_ >= actions.count()) return nullptr;
  return actions[showingProgress_];
}

}  // namespace tide
