#include "game/ui/stage/hud/entity_hud.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/ui/stage/hud/hit_point_bar.h"
#include "game/ui/stage/hud/hud_action.h"

namespace tide {

REFLECT(EntityHUD) {
  FIELD(actionPanelGO);
  FIELD(actionTemplate);
  FIELD(actions);
  FIELD(hitPointBar);
  FIELD(followPointOffset);
}

bool EntityHUD::ShouldUpdatePosition() const {
  return (hitPointBar && hitPointBar->HpGroupAlpha() > 0) || ShowingSelectPanel;
}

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
}

}  // namespace tide
