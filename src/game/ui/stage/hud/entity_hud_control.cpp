#include "game/ui/stage/hud/entity_hud_control.h"

#include "game/ui/stage/hud/entity_hud.h"
#include "game/ui/stage/hud/entity_hud_panel.h"
#include "game/ui/stage/hud/hit_point_bar.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(EntityHudControl) {
  FIELD(hudTemplate);
  FIELD(ShowOnStart);
}

void EntityHudControl::OnEntityCreated() {
  Reset();
  if (!CreateHud()) return;
  if (entity_) entity_->EntityDisappearing.Add(this, &EntityHudControl::HandleOnEntityDisappearing);
  hud_->ShowAntions(ShowOnStart);
}

void EntityHudControl::Reset() {
  RemoveHud();
  StopListening();
}

void EntityHudControl::HandleOnEntityDisappearing(Entity&, const EntityDisappearEventArgs&) { RemoveHud(); }

bool EntityHudControl::CreateHud() {
  entity_ = GetComponentInParent<Entity>();
  const Handle<EntityHudPanel> panel = EntityHudPanel::Find();
  if (!panel || !hudTemplate) return false;
  hud_ = panel->AddHUD(hudTemplate);
  hud_->FollowTransform = object();
  if (!entity_) return true;
  hud_->object()->SetName(entity_->entityConfigId());
  if (hud_->hitPointBar && hud_->hitPointBar->object()->activeSelf()) hud_->hitPointBar->Init(entity_->hitPoint());
  return true;
}

void EntityHudControl::RemoveHud() {
  if (const Handle<EntityHudPanel> panel = EntityHudPanel::Find()) panel->RemoveHUD(hud_);
  hud_ = nullptr;
}

void EntityHudControl::StopListening() {
  if (entity_) entity_->EntityDisappearing.Remove(this, &EntityHudControl::HandleOnEntityDisappearing);
}

}  // namespace tide
