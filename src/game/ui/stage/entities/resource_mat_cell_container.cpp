/*
 * Fills a grid of icon-and-text cells with what an entity gives. SetResource picks one mode from
 * the entity, keeps the source that belongs to it and calls SetupCells. The count, the icon and
 * the text each switch on that same mode, so the three have to agree on what an index means. Each
 * cell, when initialized, asks its container for the icon and the text at its own index.
 */
#include "game/ui/stage/entities/resource_mat_cell_container.h"

#include "engine/ui/graphics/image.h"
#include "game/data/entities/entity_config.h"
#include "game/data/entities/loot_table_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/items/survival_item_storage.h"
#include "game/survival/resources/survival_corpse.h"
#include "game/survival/resources/survival_resource.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

// An item without a config row gives a null sprite.
Ref<Sprite> ResourceIconOf(const std::string& itemId) {
  const Ref<SurvivalItemConfig> item = GameConfigManager::Instance()->itemConfig[itemId];
  return item ? UIResourceManager::Instance()->GetResourceIcon(item->itemIcon) : nullptr;
}

}  // namespace

REFLECT(ResourceMatCellContainer) {}

void ResourceMatCellContainer::SetResource(Handle<Entity> entity) {
  const Ref<EntityConfig> row = entity ? entity->entityConfig() : nullptr;
  // A row marked as a player corpse is settled in this branch: one without a storage ends as None
  // and is not tried as a resource or a unit.
  if (row && row->IsPlayerCorpse()) {
    const auto corpse = entity.As<SurvivalPlayerCorpse>();
    corpseStorage = corpse ? corpse->itemStorage() : SurvivalItemStorage::Of(entity);
    resourceMode = corpseStorage ? ResourceMode::PlayerCorpse : ResourceMode::None;
  } else if (const auto resource = entity.As<SurvivalResource>()) {
    resourceMode = ResourceMode::Resource;
    targetResource = resource;
  } else if (const Ref<LootTableConfig> loot = row && entity.Is<Unit>() ? row->lootTable() : nullptr) {
    resourceMode = ResourceMode::Enemy;
    unitLootTable = loot;
  } else {
    // A unit whose row has no loot table lands here, and the grid then counts zero cells.
    resourceMode = ResourceMode::None;
  }
  SetupCells();
}

// GetResourceIcon and GetQtyText read their source without checking it, so an index passed to them
// has to lie below this count.
int ResourceMatCellContainer::GetNumberOfCell() {
  switch (resourceMode) {
    case ResourceMode::Resource: return targetResource ? 1 : 0;
    case ResourceMode::Enemy: return unitLootTable ? unitLootTable->entries.count() : 0;
    case ResourceMode::PlayerCorpse: return corpseStorage ? corpseStorage->GetItemData().count() : 0;
    case ResourceMode::None: return 0;
  }
  return 0;
}

Ref<Sprite> ResourceMatCellContainer::GetResourceIcon(int index) const {
  switch (resourceMode) {
    case ResourceMode::PlayerCorpse: return ResourceIconOf(corpseStorage->GetItemData()[index]->itemConfigId);
    case ResourceMode::Enemy: return ResourceIconOf(unitLootTable->entries[index].itemId);
    case ResourceMode::Resource: return ResourceIconOf(targetResource->itemId());
    case ResourceMode::None: return nullptr;
  }
  return nullptr;
}

std::string ResourceMatCellContainer::GetQtyText(int index) const {
  switch (resourceMode) {
    case ResourceMode::PlayerCorpse: return std::to_string(corpseStorage->GetItemData()[index]->quantity);
    // The chance is a fraction shown as a whole percentage, so 0.25 reads as 25 percent.
    case ResourceMode::Enemy: return Format("{0:P0}", unitLootTable->entries[index].probability);
    case ResourceMode::Resource: {
      const int left = targetResource->quantity();
      const int most = targetResource->maxQuantity;
      // With 3 left of 10 the 3 is red and the rest plain; a full 10/10 has no colour.
      return left < most ? fmt::format("<color=#ff0000ff>{}</color>/{}", left, most) : fmt::format("{}/{}", left, most);
    }
    case ResourceMode::None: return {};
  }
  return {};
}

REFLECT(ResourceMatCell) {
  FIELD(iconImage);
  FIELD(matQtyText);
}

void ResourceMatCell::Initialize(Handle<UICellContainer> container, int index) {
  const auto list = container.As<ResourceMatCellContainer>();
  iconImage->SetSprite(list->GetResourceIcon(index));
  matQtyText->SetText(list->GetQtyText(index));
}

}  // namespace tide
