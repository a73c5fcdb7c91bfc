#pragma once

#include "engine/engine.h"

namespace tide {

class BuildingConfig;
class PowerupConfig;
class ProductionConfig;
class ResearchConfig;
class SurvivalItemConfig;
class SurvivalItemData;

/// Each removes, in place, the entries that are missing or fail the test.
namespace SurvivalItemConfigFilterUtils {

using ItemTest = std::function<bool(const SurvivalItemConfig&)>;

/// By a power-up's first item.
void FilterPowerupItems(List<Ref<PowerupConfig>>& powerups, const ItemTest& test);
/// By the item that a recipe makes; recipes of other kinds go.
void FilterCraftingConfigs(List<Ref<ProductionConfig>>& recipes, const ItemTest& test);
void FilterSurvivalItemData(List<Ref<SurvivalItemData>>& items, const ItemTest& test);
void FilterBuildingConfigs(List<Ref<BuildingConfig>>& buildings,
                           const std::function<bool(const BuildingConfig&)>& test);
void FilterResearchConfigs(List<Ref<ResearchConfig>>& research, const std::function<bool(const ResearchConfig&)>& test);

}  // namespace SurvivalItemConfigFilterUtils

}  // namespace tide
