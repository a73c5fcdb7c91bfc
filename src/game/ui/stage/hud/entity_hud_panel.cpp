/*
 * Hosts the entity displays under its content and keeps itself as the first sibling, so that later
 * siblings are drawn over it.
 */
#include "game/ui/stage/hud/entity_hud_panel.h"

#include "engine/ui/rect_transform.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/stage/hud/entity_hud.h"

namespace tide {

REFLECT(EntityHudPanel) {}

Handle<EntityHudPanel> EntityHudPanel::Find() {
  // Asks whether the manager exists first, so that a lookup does not need one.
  if (!UIPanelManager::Exists()) return nullptr;
  return UIPanelManager::Instance()->GetPanel<EntityHudPanel>();
}

Handle<EntityHUD> EntityHudPanel::AddHUD(Handle<EntityHUD> hudTemplate) {
  return Instantiate(hudTemplate, ContentTransform()->object());
}

void EntityHudPanel::RemoveHUD(Handle<EntityHUD> hud) {
  if (hud) hud->Destroy();
}

void EntityHudPanel::OnFirstFrame() {
  Super::OnFirstFrame();
  StandBehindThePanels();
}

void EntityHudPanel::HandleMoveToTop() {
  Super::HandleMoveToTop();
  // Must follow the base call, which would otherwise undo it.
  StandBehindThePanels();
}

void EntityHudPanel::StandBehindThePanels() { object()->SetSiblingIndex(0); }

}  // namespace tide
