#pragma once

#include "game/ui/framework/cells/button_ui_cell_container.h"

namespace tide {

class BuildingConfig;
class EntityConfig;
class GridLayoutGroup;
class IconCellContainer;
class Image;
class Sprite;
class SurvivalItemStorage;
class Text;
struct FilterData;

/// The list of buildings that the player can construct.
class BuildingCellContainer : public ButtonUICellContainer {
  REFLECTED(BuildingCellContainer, ButtonUICellContainer)

 public:
  using Buildings = List<Ref<BuildingConfig>>;

  Event<Ref<BuildingConfig>> OnClickBuilding;
  /// What the costs are compared with.
  Handle<SurvivalItemStorage> TargetStorage;
  std::optional<Buildings> availableBuildings;
  int BaseLevel = 0;

  /// The buildings that pass, in the order of the list.
  static Buildings ApplyFilter(Buildings buildings, const FilterData& filter);
  static Ref<Sprite> GetResourceIcon(const std::string& id);
  float GetCurrnetResourceQuantity(const std::string& id) const;
  /// None past the end.
  Ref<BuildingConfig> GetBuildingConfig(int index) const { return displayingBuildings_.ElementAtSafe(index); }
  void FilterItemData(const FilterData& filter);

  /// Also scrolls back to the start.
  void ReloadCell() override;
  int GetNumberOfCell() override { return displayingBuildings_.count(); }
  void OnCellButtonClicked(int cellIndex, int buttonIndex) override;

 private:
  Buildings displayingBuildings_;
};

/// One building, with its costs, time, upkeep, level and footprint.
class BuildingCell : public ButtonUICell {
  REFLECTED(BuildingCell, ButtonUICell)

 public:
  Handle<Image> iconImage;
  Handle<SceneObject> descTextGO;
  /// What a collector gathers.
  Handle<Image> subIconImage;
  Handle<SceneObject> subIconGO;
  Handle<IconCellContainer> resourceMatContainer;
  Handle<Text> timerCostText;

  // The rest may be left out.
  Handle<Text> titleText;
  Handle<Text> descText;
  Handle<Text> levelLockText;
  Handle<SceneObject> levelLockGO;
  Handle<Text> upkeepText;
  Handle<IconCellContainer> buildGridContainer;
  Handle<GridLayoutGroup> buildGridLayout;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Initialize(Handle<BuildingCellContainer> container, const BuildingConfig& config);
  void Reset() override;

 private:
  void SetBuildingConfig(const BuildingConfig& config, int baseLevel);
  void ShowGatheredResource(const EntityConfig& entity);
  void ShowCost(const BuildingConfig& config);
  void ShowFootprint(Vec2Int size);

  Handle<BuildingCellContainer> buildingCellContainer_;
};

}  // namespace tide
