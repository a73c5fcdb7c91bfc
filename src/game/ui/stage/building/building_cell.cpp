/*
 * Filters and sorts the buildings on offer, and fills one cell for each that passes. The container
 * keeps the full list apart from the displayed one, and cells look up their config by index in the
 * latter. Each cell then asks its container for the base level and the stored quantities, which
 * decide the level lock and the colour of the costs. Clicks come back through the container as the
 * chosen config.
 */
#include "game/ui/stage/building/building_cell.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/extensions.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/lists/filters.h"
#include "game/data/survival/building_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/filter/filter_data.h"

namespace tide {

REFLECT(BuildingCellContainer) {}

REFLECT(BuildingCell) {
  FIELD(titleText);
  FIELD(iconImage);
  FIELD(descTextGO);
  FIELD(subIconImage);
  FIELD(subIconGO);
  FIELD(descText);
  FIELD(resourceMatContainer);
  FIELD(levelLockText);
  FIELD(levelLockGO);
  FIELD(timerCostText);
  FIELD(upkeepText);
  FIELD(buildGridContainer);
  FIELD(buildGridLayout);
}

// Works on its own copy of the list, so the caller's stays whole.
BuildingCellContainer::Buildings BuildingCellContainer::ApplyFilter(Buildings buildings, const FilterData& filter) {
  SurvivalItemConfigFilterUtils::FilterBuildingConfigs(buildings, [&](const BuildingConfig& building) {
    // A level of -1 sets no limit; a level of 3 keeps levels up to and including 3.
    if (filter.level != -1 && building.level > filter.level) return false;
    // A mask with one bit for each filter_type, where 0 lets every type through.
    if (filter.buildingTypes != 0 && !GetBool(filter.buildingTypes, static_cast<int>(building.filter_type)))
      return false;
    // Asks the main camp, whereas the cell colours its costs by TargetStorage.
    return !filter.onlyAvailable || SurvivalMainCamp::Instance()->IsIngredientsEnough(building);
  });
  // Orders by sorting_order first, and by level among equals.
  buildings.SortBy(
      [](const Ref<BuildingConfig>& building) { return std::pair(building->sorting_order, building->level); });
  return buildings;
}

Ref<Sprite> BuildingCellContainer::GetResourceIcon(const std::string& id) {
  const Ref<SurvivalItemConfig> item = GameConfigManager::Instance()->itemConfig[id];
  return item ? UIResourceManager::Instance()->GetIcon(item->itemIcon) : nullptr;
}

// Without a storage everything counts as 0, so every positive cost is shown as lacking.
float BuildingCellContainer::GetCurrnetResourceQuantity(const std::string& id) const {
  return TargetStorage ? TargetStorage->GetItemQuantity(id) : 0;
}

void BuildingCellContainer::FilterItemData(const FilterData& filter) {
  if (!availableBuildings) return;
  // Starts again from the full list, so loosening a filter brings buildings back.
  displayingBuildings_ = ApplyFilter(*availableBuildings, filter);
  ReloadCell();
}

void BuildingCellContainer::ReloadCell() {
  Super::ReloadCell();
  ContainerTransform()->GetComponent<RectTransform>()->SetAnchoredPosition({});
}

void BuildingCellContainer::OnCellButtonClicked(int cellIndex, int buttonIndex) {
  Super::OnCellButtonClicked(cellIndex, buttonIndex);
  // Whichever button of the cell was clicked, the building is reported; an index past the end
  // reports nothing.
  if (const Ref<BuildingConfig> building = GetBuildingConfig(cellIndex)) OnClickBuilding.SafeInvoke(building);
}

void BuildingCell::Initialize(Handle<UICellContainer> container, int index) {
  InitButtons(container, index);
  const Handle<BuildingCellContainer> list = container.As<BuildingCellContainer>();
  // The config is dereferenced unchecked, so the index must be below GetNumberOfCell.
  Initialize(list, *list->GetBuildingConfig(index));
}

// Leaves out InitButtons, so it also serves a cell that has no index in the list, such as the
// chosen building in building mode.
void BuildingCell::Initialize(Handle<BuildingCellContainer> container, const BuildingConfig& config) {
  // Has to come before SetBuildingConfig, because ShowCost reads quantities through this handle.
  buildingCellContainer_ = container;
  SetBuildingConfig(config, container->BaseLevel);
}

void BuildingCell::Reset() {
  resourceMatContainer->ResetCell();
  descTextGO->SetActive(false);
}

void BuildingCell::SetBuildingConfig(const BuildingConfig& config, int baseLevel) {
  if (titleText) titleText->SetText(config.displayName());
  if (descText) descText->SetText(config.desc());

  // The metadataId must have an entity config, as it is used below without a check.
  const Ref<EntityConfig> entity = GameConfigManager::Instance()->entityConfig[config.metadataId];
  if (upkeepText) upkeepText->SetText(std::to_string(entity->upkeep));
  iconImage->SetSprite(UIResourceManager::Instance()->GetEntityIcon(entity->entityIcon));
  // Hidden first, since a reused cell may still show the icon of an earlier collector.
  subIconGO->SetActive(false);
  if (config.filter_type == BuildingFilterType::Siphon) ShowGatheredResource(*entity);

  ShowCost(config);
  if (levelLockGO) {
    LocalizedTextExtensions::SetParameters(levelLockText, {config.level, baseLevel});
    // A base of level 2 shows the lock on a level 3 building; equal levels do not.
    levelLockGO->SetActive(baseLevel < config.level);
  }
  timerCostText->SetText(StringFormat::TimeFormatMinSec(config.time_cost));
  // This one check stands for buildGridLayout too, so the two must be set together.
  if (buildGridContainer) ShowFootprint(config.Dimension());
}

void BuildingCell::ShowGatheredResource(const EntityConfig& entity) {
  const auto collector = entity.GetParameters<EntityConfig::ResourceCollectorParams>();
  if (!collector || collector->targetResourceId.empty()) return;
  const Ref<Sprite> icon = BuildingCellContainer::GetResourceIcon(collector->targetResourceId);
  subIconImage->SetSprite(icon);
  subIconGO->SetActive(icon != nullptr);
}

void BuildingCell::ShowCost(const BuildingConfig& config) {
  IconCellContainer& costs = *resourceMatContainer;
  // Both lists are rebuilt in step, so entry i of each belongs to the same cost, and numberOfCell
  // has to match them before the reload.
  costs.iconSprites.clear();
  costs.valueTexts.clear();
  for (const auto& [itemId, amount] : config.cost) {
    // Having exactly the amount is enough: a cost of 50 turns red at 49 but not at 50.
    const bool lacking = amount > buildingCellContainer_->GetCurrnetResourceQuantity(itemId);
    costs.iconSprites.Add(BuildingCellContainer::GetResourceIcon(itemId));
    costs.valueTexts.Add(lacking ? fmt::format("<color=#ff0000ff>{}</color>", amount) : fmt::format("{}", amount));
  }
  costs.numberOfCell = config.cost.count();
  costs.ReloadCell();
}

// A size of 2 by 3 gives two columns and six cells.
void BuildingCell::ShowFootprint(Vec2Int size) {
  buildGridLayout->SetConstraint(GridConstraint::FixedColumnCount);
  buildGridLayout->SetConstraintCount(size.x);
  buildGridContainer->numberOfCell = size.x * size.y;
  buildGridContainer->ReloadCell();
}

}  // namespace tide
