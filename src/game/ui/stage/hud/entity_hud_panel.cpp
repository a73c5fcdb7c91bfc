#include "game/ui/stage/hud/entity_hud_panel.h"

#include "engine/ui/rect_transform.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/stage/game_info_panel.h"
#include "game/ui/stage/hud/entity_hud.h"

namespace tide {

REFLECT(EntityHudPanel) {}

Handle<EntityHudPanel> EntityHudPanel::Find() {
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
  if (!UIPanelManager::Exists()) return;
  UIPanelManager& panels = *UIPanelManager::Instance();
  panels.OnPanelTriggerEvent.Add(this, &EntityHudPanel::OnPanelTriggerEvent);
  const Handle<GameInfoPanel> bar = panels.GetPanel<GameInfoPanel>();
  if (bar && panels.IsPanelShowing(bar->className())) StandInFrontOf(*bar);
}

void EntityHudPanel::OnTeardown() {
  if (UIPanelManager::Exists()) UIPanelManager::Instance()->OnPanelTriggerEvent.RemoveAll(this);
  Super::OnTeardown();
}

void EntityHudPanel::OnPanelTriggerEvent(UIPanel& panel, UIPanelEventType type) {
  // A panel that is shown comes to the front, the top bar too.
  if (type == UIPanelEventType::Show && panel.className() == TypeOf<GameInfoPanel>().name) StandInFrontOf(panel);
}

void EntityHudPanel::StandInFrontOf(const UIPanel& panel) {
  const Handle<SceneObject> other = panel.object();
  if (!other || other->parent() != object()->parent()) return;
  const int behind = other->siblingIndex();
  object()->SetSiblingIndex(object()->siblingIndex() < behind ? behind : behind + 1);
}

}  // namespace tide
