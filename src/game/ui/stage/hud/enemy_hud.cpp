/*
 * Shows the icon of an enemy's loot in a bubble on its display. The control listens to the
 * lootable once the base has made the display. When the entity disappears, the display is
 * destroyed after a delay, so that the bubble has time to be seen.
 */
#include "game/ui/stage/hud/enemy_hud.h"

#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/resources/survival_lootable.h"
#include "game/ui/framework/bubbles/ui_bubble.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/entity/entity.h"

namespace tide {

constexpr float kLingerSeconds = 2;

REFLECT(EnemyHUD) { FIELD(addRes); }

bool EnemyHUD::ShouldUpdatePosition() const {
  return (addRes && addRes->CanvasGroupAlpha() > 0) || Super::ShouldUpdatePosition();
}

REFLECT(EnemyHudControl) {}

void EnemyHudControl::OnEntityCreated() {
  Super::OnEntityCreated();
  // Without a display there is nowhere to show loot, so nothing is subscribed.
  if (!hud_) return;
  lootable_ = entity_->GetComponentInChildren<SurvivalLootable>();
  if (lootable_) lootable_->EntityDeathLoot.Add(this, &EnemyHudControl::OnLoot);
  const Handle<EnemyHUD> enemyHud = hud_.As<EnemyHUD>();
  addResBubble_ = enemyHud ? enemyHud->addRes : nullptr;
}

// Leaves out the base handler, which would destroy the display at once.
void EnemyHudControl::HandleOnEntityDisappearing(Entity&, const EntityDisappearEventArgs&) {
  if (hud_) hud_->DestroyDelayed(kLingerSeconds);
  if (lootable_) lootable_->EntityDeathLoot.Remove(this, &EnemyHudControl::OnLoot);
}

void EnemyHudControl::OnLoot(SurvivalLootable&, const LootEventArgs& args) {
  // Loot that falls outside the camera's view shows no bubble.
  if (!addResBubble_ || !CameraGestureControl::Instance()->IsTargetInViewFrustum(entity_->object())) return;
  const auto item = GameConfigManager::Instance()->itemConfig[args.itemId];
  if (!item) return;
  addResBubble_->Show(UIResourceManager::Instance()->GetResourceIcon(item->itemIcon), true);
}

}  // namespace tide
