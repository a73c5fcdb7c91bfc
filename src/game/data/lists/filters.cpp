/*
 * Trims lists in place by handing each entry, or the item row it leads to, to a caller's test.
 * Power-ups, recipes and item data are first resolved to a `SurvivalItemConfig`, while buildings
 * and research nodes are tested directly. A missing reference on the way counts as a failed test,
 * so the entry goes.
 */
#include "game/data/lists/filters.h"

#include "game/data/game_config_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/shop/research_config.h"
#include "game/data/survival/building_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/items/survival_item_data.h"

namespace tide {
namespace SurvivalItemConfigFilterUtils {
namespace {

// The null check comes before the call, so a test takes its row by reference and needs no check of
// its own.
template <class Row>
bool Passes(const Ref<Row>& row, const std::function<bool(const Row&)>& test) {
  return row && test(*row);
}

}  // namespace

void FilterPowerupItems(List<Ref<PowerupConfig>>& powerups, const ItemTest& test) {
  powerups.RemoveAll(
      [&](const Ref<PowerupConfig>& powerup) { return !powerup || !Passes(powerup->firstItem(), test); });
}

void FilterCraftingConfigs(List<Ref<ProductionConfig>>& recipes, const ItemTest& test) {
  recipes.RemoveAll([&](const Ref<ProductionConfig>& recipe) {
    // A recipe of another kind casts to none and is removed before its result is read.
    const Ref<CraftingConfig> crafting = recipe.As<CraftingConfig>();
    return !crafting || !Passes(crafting->ResultItem(), test);
  });
}

void FilterSurvivalItemData(List<Ref<SurvivalItemData>>& items, const ItemTest& test) {
  items.RemoveAll([&](const Ref<SurvivalItemData>& item) {
    // `item` must be checked first, because the lookup reads its `itemConfigId`.
    return !item || !Passes(GameConfigManager::Instance()->itemConfig[item->itemConfigId], test);
  });
}

void FilterBuildingConfigs(List<Ref<BuildingConfig>>& buildings,
                           const std::function<bool(const BuildingConfig&)>& test) {
  buildings.RemoveAll([&](const Ref<BuildingConfig>& building) { return !Passes(building, test); });
}

void FilterResearchConfigs(List<Ref<ResearchConfig>>& research,
                           const std::function<bool(const ResearchConfig&)>& test) {
  research.RemoveAll([&](const Ref<ResearchConfig>& node) { return !Passes(node, test); });
}

}  // namespace SurvivalItemConfigFilterUtils

}  // namespace tide
