/*
 * Makes a display for its entity under the EntityHudPanel and removes it when the entity
 * disappears. Creation first drops an earlier display and subscription, while `entity_` still
 * names the old entity, then builds, subscribes and sets whether the buttons show.
 */
#include "game/ui/stage/hud/entity_hud_control.h"

#include "game/data/entities/entity_config.h"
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

// The entity is looked up before the panel, so `entity_` may be set even when this returns false.
// Without an entity the display is still made and follows this object.
bool EntityHudControl::CreateHud() {
  entity_ = GetComponentInParent<Entity>();
  const Handle<EntityHudPanel> panel = EntityHudPanel::Find();
  if (!panel || !hudTemplate) return false;
  hud_ = panel->AddHUD(hudTemplate);
  hud_->FollowTransform = object();
  if (!entity_) return true;
  hud_->object()->SetName(entity_->entityConfigId());
  // The display lives below the panel, out of the entity's reach, so the row's wish is handed over here.
  if (const Handle<HitPointBar> bar = hud_->hitPointBar; bar && bar->object()->activeSelf()) {
    bar->alwaysShowHp = entity_->entityConfig() && entity_->entityConfig()->alwaysShowHp;
    bar->Init(entity_->hitPoint());
  }
  return true;
}

void EntityHudControl::RemoveHud() {
  // Without the panel the display is only forgotten, not destroyed here.
  if (const Handle<EntityHudPanel> panel = EntityHudPanel::Find()) panel->RemoveHUD(hud_);
  hud_ = nullptr;
}

void EntityHudControl::StopListening() {
  if (entity_) entity_->EntityDisappearing.Remove(this, &EntityHudControl::HandleOnEntityDisappearing);
}

}  // namespace tide
