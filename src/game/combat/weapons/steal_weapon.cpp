/*
 * Restricts targeting to the main camp and turns a hit into the loss of one randomly picked item.
 */
#include "game/combat/weapons/steal_weapon.h"

#include "game/core/random_util.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

REFLECT(StealWeapon) {}

bool StealWeapon::CanTargetEntity(Handle<Entity> other) const {
  return other && other == EntityManager::Instance()->MainCamp();
}

AttackDamageInfo StealWeapon::DealDamage(Handle<Entity>) {
  constexpr int kMostUnitsPerHit = 10;
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  if (const Ref<SurvivalItemData> loot = camp ? RandomUtil::GetRandomElement(camp->GetItemData()) : nullptr) {
    // At most 10 units go per hit: 25 become 15, while 4 are taken whole.
    camp->RemoveItem(loot, std::min(loot->quantity, kMostUnitsPerHit));
  }
  return AttackDamageInfo::NoDamage();
}

}  // namespace tide
