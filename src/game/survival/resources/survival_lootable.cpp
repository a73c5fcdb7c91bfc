/*
 * Listens for its unit's death, draws each entry of the loot table on its own, and puts what
 * dropped into the main camp.
 */
#include "game/survival/resources/survival_lootable.h"

#include "game/core/random_util.h"
#include "game/data/entities/entity_config.h"
#include "game/data/entities/loot_table_config.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(SurvivalLootable) {}

void SurvivalLootable::OnEntityCreated() { entity()->EntityDeath.AddOnce(this, &SurvivalLootable::OnEntityDeath); }

void SurvivalLootable::OnEntityDeath() {
  Entity& victim = *entity();
  // Unsubscribed first, so a further death event pays nothing until the entity is created again.
  victim.EntityDeath.RemoveAll(this);
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  const Ref<LootTableConfig> table = victim.entityConfig()->lootTable();
  if (!victim.entityData->willGenerateCorpse || !camp || !table) return;

  // Drawn whoever the killer is, so that the generator moves on alike.
  const List<LootEntry> drops = table->entries.Where(
      [](const LootEntry& entry) { return RandomUtil::Random().NextDouble() < entry.probability; });
  // A victim that nobody hit drops nothing, just like one last hit by another team.
  if (!victim.lastHitBy() || !victim.lastHitBy()->IsPlayerTeam()) return;
  for (const LootEntry& drop : drops) {
    camp->AddItem(drop.itemId, static_cast<float>(drop.quantity));
    // Raised after the items are added, so listeners find the camp already updated.
    EntityDeathLoot.SafeInvoke(*this, {drop.itemId, drop.quantity});
  }
}

}  // namespace tide
