/*
 * Registers entity rows and their parameter structs for reflection, resolves ids in a row to other
 * rows, and checks ids and the template path. GameConfigManager is the meeting point: Initialize,
 * Validate and the lookups read its tables through Instance(), so the manager has to exist by
 * then. Initialize stores the weapons ahead of use, lootTable() resolves on first use, and
 * armorConfig() looks its row up afresh on each call.
 */
#include "game/data/entities/entity_config.h"

#include "game/core/global_var.h"
#include "game/data/combat/armor_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/loot_table_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"

namespace tide {

REFLECT(EntityConfig::BaseStationParams) { FIELD(workerQuantity); }

REFLECT(EntityConfig::CampfireParams) { FIELD(hpDecreaseRate); }

REFLECT(EntityConfig::CollectorParams) {
  FIELD(inventorySize);
  FIELD(inventoryQuantity);
}

REFLECT(EntityConfig::DisappearEffectParams) { FIELD(disappearAnimName); }

REFLECT(EntityConfig::FacilityParams) { FIELD(level); }

REFLECT(EntityConfig::HealingStationParams) {
  FIELD(radius);
  FIELD(interval);
  FIELD(amount);
  FIELD(percentage);
}

// This id names a GachaConfig row, whereas lootTableId of the entity itself names a
// LootTableConfig row.
REFLECT(EntityConfig::LootBoxParams) { FIELD(lootTable).RefersTo("GachaConfig"); }

REFLECT(EntityConfig::MainCampParams) {
  FIELD(startAnim);
  FIELD(stopAnim);
}

REFLECT(EntityConfig::PowerStationParams) {
  FIELD(radius);
  FIELD(multiplier);
}

REFLECT(EntityConfig::ProductionFacilityParams) {
  FIELD(startAnim);
  FIELD(workingAnim);
  FIELD(stopAnim);
}

REFLECT(EntityConfig::RandomResourceParamsData) {
  FIELD(probability);
  FIELD(itemId).RefersTo("SurvivalItemConfig");
}

REFLECT(EntityConfig::RandomResourceParams) { FIELD(randomRes); }

REFLECT(EntityConfig::ResourceBoxParams) { FIELD(items).RefersTo("SurvivalItemConfig"); }

REFLECT(EntityConfig::ResourceCollectorParams) {
  FIELD(targetResourceId);
  FIELD(workerId).RefersTo("EntityConfig");
  FIELD(workerQuantity);
  FIELD(radius);
}

REFLECT(EntityConfig::SkillParams) { FIELD(skills).RefersTo("StatusEffectConfig"); }

REFLECT(EntityConfig::SpawnPointParams) {
  FIELD(spawnId).RefersTo("EntityConfig");
  FIELD(spawnInterval);
  FIELD(spawnMax);
  FIELD(spawnRadius);
  FIELD(spawnMaxAtGameStart);
  FIELD(spawnCount);
  // Tagged for its keys, which are entity ids like spawnId; the map itself is optional.
  FIELD(spawnDict).RefersTo("EntityConfig");
  FIELD(attackCount);
  FIELD(attackInterval);
}

REFLECT(EntityConfig::SubentityParams) { FIELD(parentName); }

REFLECT(EntityConfig::TransformationParams) { FIELD(transformationId).RefersTo("EntityConfig"); }

REFLECT(EntityConfig) {
  FIELD(templatePath).RefersTo("asset");
  FIELD(selectable);
  FIELD(notOccupySpace);
  FIELD(type);
  FIELD(property);
  FIELD(hp);
  FIELD(alwaysShowHp);
  FIELD(statusEffectImmunities).RefersTo("StatusEffectType");
  FIELD(appearEffect);
  FIELD(disappearEffect);
  FIELD(upkeep);
  FIELD(buildTime);
  FIELD(commands).RefersTo("CommandButtonConfig");
  FIELD(subEntities).RefersTo("EntityConfig");
  FIELD(vision);
  FIELD(visionAffectedByNight);
  FIELD(showAlertUI);
  FIELD(movementType);
  FIELD(maxSpeed);
  FIELD(acceleration);
  FIELD(weaponIds).RefersTo("WeaponConfig");
  FIELD(engageRange);
  FIELD(hostileType);
  FIELD(armorId).RefersTo("ArmorConfig");
  FIELD(fsm);
  FIELD(defaultBT);
  FIELD(bossPhases).RefersTo("BossPhaseConfig");
  FIELD(lootTableId).RefersTo("LootTableConfig");
  FIELD(resId).RefersTo("SurvivalItemConfig");
  FIELD(resMaxQuantity);
  FIELD(collectingInterval);
  FIELD(requireEquipmentIds).RefersTo("SurvivalItemConfig");
  FIELD(collectableByHero);
  FIELD(autoTransferToBase);
  FIELD(collectAnim);
  FIELD(collectEffect);
  FIELD(replenishRate);
  FIELD(VFX).RefersTo("asset");
  FIELD(damagingEffect).RefersTo("asset");
  FIELD(minimapIcon).RefersTo("icon");
  FIELD(entityIcon).RefersTo("icon");
  FIELD(beingAttackedMsg).RefersTo("text");
  FIELD(spawnCountRef);
}

void EntityConfig::Initialize() {
  // Cleared first, so a repeated call rebuilds the list instead of adding each weapon twice.
  weaponConfigs_.clear();
  for (const std::string& weaponId : weaponIds) {
    // An id without a row is dropped, so the list can be shorter than weaponIds and positions need
    // not agree: for ids a, x, b with x unknown, b sits at index 1 here and 2 there.
    if (Ref<WeaponConfig> weapon = GameConfigManager::Instance()->weaponConfig[weaponId]) weaponConfigs_.Add(weapon);
  }
}

void EntityConfig::Validate() const {
  Super::Validate();
  const Handle<GameConfigManager> tables = GameConfigManager::Instance();
  // Fetched once, because the loot loop and the equipment check below both compare against the
  // same ids.
  const List<std::string> itemIds = tables->itemConfig.GetIds();
  ValidateIdArray(weaponIds, tables->weaponConfig.GetIds());
  // A null table is passed over, so a row that drops nothing has no entries to check. The call
  // also fills the cache in lootTable_.
  if (const Ref<LootTableConfig> loot = lootTable()) {
    for (const LootEntry& entry : loot->entries) ValidateId(entry.itemId, itemIds);
  }
  ValidateId(armorId, tables->armorConfig.GetIds());
  ValidateIdArray(requireEquipmentIds, itemIds);
  ValidateResourcePath(templatePath);
}

// Const for callers, yet it fills the mutable lootTable_ on the first successful lookup. A failed
// lookup leaves it null, so the next call searches again.
Ref<LootTableConfig> EntityConfig::lootTable() const {
  if (!lootTable_) lootTable_ = GameConfigManager::Instance()->lootTableConfig[lootTableId];
  return lootTable_;
}

Ref<ArmorConfig> EntityConfig::armorConfig() const { return GameConfigManager::Instance()->armorConfig[armorId]; }

// Corpses and construction sites are told apart by row id, not by type or flags, so renaming such
// a row means changing its SpecialConfigIds constant too.
bool EntityConfig::IsEnemyCorpse() const { return id == GlobalVar::SpecialConfigIds::EnemyCorpse; }
bool EntityConfig::IsPlayerCorpse() const { return id == GlobalVar::SpecialConfigIds::PlayerCorpse; }
bool EntityConfig::IsConstruction() const { return id == GlobalVar::SpecialConfigIds::Construction; }

}  // namespace tide
