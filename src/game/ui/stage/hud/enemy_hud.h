#pragma once

#include "game/ui/stage/hud/entity_hud.h"
#include "game/ui/stage/hud/entity_hud_control.h"

namespace tide {

class AddResBubble;
class SurvivalLootable;
struct LootEventArgs;

/// An enemy's display, with a bubble for the loot that it drops.
class EnemyHUD : public EntityHUD {
  REFLECTED(EnemyHUD, EntityHUD)

 public:
  Handle<AddResBubble> addRes;

  bool ShouldUpdatePosition() const override;
};

/// Shows an enemy's loot, and keeps its display until that bubble has finished.
class EnemyHudControl : public EntityHudControl {
  REFLECTED(EnemyHudControl, EntityHudControl)

 public:
  void OnEntityCreated() override;

 protected:
  void HandleOnEntityDisappearing(Entity& sender, const EntityDisappearEventArgs& args) override;

 private:
  void OnLoot(SurvivalLootable& sender, const LootEventArgs& args);

  Handle<AddResBubble> addResBubble_;
  Handle<SurvivalLootable> lootable_;
};

}  // namespace tide
