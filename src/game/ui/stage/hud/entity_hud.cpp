/*
 * Keeps a display over its entity on the screen and manages its action buttons. In each late
 * frame, while something of it shows, the followed point is projected through the stage camera and
 * the display is placed there. Only then are the buttons measured and pushed down if they reach
 * into the top margin, because their rectangles move with the display.
 */
#include "game/ui/stage/hud/entity_hud.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/ui/framework/layout/safe_area.h"
#include "game/ui/stage/hud/hit_point_bar.h"
#include "game/ui/stage/hud/hud_action.h"

namespace tide {

REFLECT(EntityHUD) {
  FIELD(actionPanelGO);
  FIELD(actionTemplate);
  FIELD(actions);
  FIELD(hitPointBar);
  FIELD(followPointOffset);
  FIELD(actionsTopMargin);
}

bool EntityHUD::ShouldUpdatePosition() const {
  return (hitPointBar && hitPointBar->HpGroupAlpha() > 0) || ShowingSelectPanel;
}

// The position index is ignored here: the button lands at the panel's zero point, and an override
// may move it.
Handle<HUDAction> EntityHUD::AddAction(const Ref<Sprite>& icon, const Action<>& onTrigger, int) {
  const Handle<HUDAction> action = Instantiate(actionTemplate, actionPanelGO);
  action->object()->SetActive(true);
  action->Init(icon, onTrigger);
  action->CacheRectTransform()->SetAnchoredPosition(Vec2::zero);
  actions.Add(action);
  return action;
}

void EntityHUD::RemoveAction(Handle<HUDAction> action) {
  actions.Remove(action);
  if (action) tide::Destroy(action->object());
}

void EntityHUD::ShowAntions(bool show) {
  ShowingSelectPanel = show;
  for (const Handle<HUDAction>& action : actions) action->object()->SetActive(show);
}

void EntityHUD::DestroyDelayed(float time) { CallLater(time, {this, &EntityHUD::Destroy}); }

void EntityHUD::Destroy() { tide::Destroy(object()); }

void EntityHUD::OnLateFrame() {
  if (!FollowTransform || !ShouldUpdatePosition()) return;
  const Handle<StageSharedObjects> shared = StageSharedObjects::instance();
  if (!shared || !shared->mainCam) return;
  const Vec3 point = shared->mainCam->WorldToScreenPoint(FollowTransform->position() + followPointOffset);
  object()->SetPosition({point.x, point.y, 0});
  KeepActionsBelowTopMargin();
}

// Works in pixels and converts back at the end. On a screen 2400 pixels and 1200 units high, a
// unit is 2 pixels. With 100 pixels of safe area and a margin of 80 units, the limit is 2400 - 100
// - 160 = 2140. Buttons reaching 2200 overlap by 60, so the panel moves down 30 units.
void EntityHUD::KeepActionsBelowTopMargin() {
  if (!actionPanelGO || actionsTopMargin <= 0) return;
  RectTransform* const panel = RectTransform::Of(*actionPanelGO);
  // The outermost interface rectangle is the whole screen.
  RectTransform* screen = nullptr;
  for (Handle<SceneObject> above = object()->parent(); above; above = above->parent()) {
    if (RectTransform* const rect = RectTransform::Of(*above)) screen = rect;
  }
  if (!panel || !screen || screen->rect().height <= 0) return;
  // Taken once, before the first shift, so that shifts never add up.
  if (!actionsRestPosition_) actionsRestPosition_ = panel->anchoredPosition();
  // Measuring starts from the rest position, or the last frame's shift would hide the overlap. It
  // also puts the panel back when the buttons are closed.
  panel->SetAnchoredPosition(*actionsRestPosition_);
  if (!ShowingSelectPanel) return;
  // On a screen canvas world positions are pixels, y up.
  const Rect screenArea = screen->worldRect();
  const float pixelsPerUnit = screenArea.height / screen->rect().height;
  // With no active button this stays at minus infinity, and the panel is not moved.
  float top = -std::numeric_limits<float>::infinity();
  for (const Handle<HUDAction>& action : actions) {
    if (!action || !action->object()->activeInHierarchy()) continue;
    if (RectTransform* const rect = RectTransform::Of(*action->object()))
      top = std::max(top, rect->worldRect().max().y);
  }
  // The top bar stands in the safe area, which keeps a least margin where the device takes none.
  const float safeTop = std::max(screenArea.max().y - SafeAreaHelper::GetSafeArea().max().y,
                                 SafeAreaHelper::minimumNotchTop * pixelsPerUnit);
  const float overlap = top - (screenArea.max().y - safeTop - actionsTopMargin * pixelsPerUnit);
  if (overlap > 0) panel->SetAnchoredPosition(*actionsRestPosition_ - Vec2{0, overlap / pixelsPerUnit});
}

}  // namespace tide
