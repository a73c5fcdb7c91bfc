#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

struct LootEventArgs {
  std::string itemId;
  int quantity = 0;
};

/// Drops its unit's loot into the main camp when one of the player's units kills it.
class SurvivalLootable : public RTSEntityBehavior, public IEntityCreatedListener {
  REFLECTED(SurvivalLootable, RTSEntityBehavior)

 public:
  /// Once for each entry that dropped.
  Event<SurvivalLootable&, const LootEventArgs&> EntityDeathLoot;

  void OnEntityCreated() override;

 private:
  void OnEntityDeath();
};

}  // namespace tide
