#pragma once

#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/stage/production/production_facility_popup.h"
#include "game/ui/stage/production/production_lists.h"

namespace tide {

class IconCellContainer;
class SpriteSwitch;
class SurvivalItemConfig;
class ToggleGroupListener;
class UIEffect;

/// The workshop's recipes: what each makes, dimmed while the camp lacks its materials, with the colour of a ranged
/// weapon's type.
class CraftingCellContainer : public ProductionFacilityCellContainer {
  REFLECTED(CraftingCellContainer, ProductionFacilityCellContainer)

 public:
  Recipes ApplyFilter(const Recipes& list, const FilterData& filter) override;
};

class CraftingCell : public SelectableCell {
  REFLECTED(CraftingCell, SelectableCell)

 public:
  Handle<Image> iconImage;
  /// Option 1 normal, 0 while it cannot be made.
  Handle<GraphicSwitch> iconColorSwitch;
  Handle<Text> recipeName;
  /// Normal, selected, and empty in the groups all, equipment and items.
  Handle<SpriteSwitch> bgSwitch;
  Handle<SceneObject> weaponTypeGO;
  Handle<Image> weaponTypeIcon;
  Handle<Image> weaponTypeShadow;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  void SetEmptyCell(tide::MainFilter filterMode);
  void OnCellSelected() override;
  void OnCellDeselected() override;

 private:
  void ShowWeaponBadge(const SurvivalItemConfig& item);
};

class CraftingMatCellContainer : public ProductionFacilityMatCellContainer {
  REFLECTED(CraftingMatCellContainer, ProductionFacilityMatCellContainer)
};

class CraftingMatCell : public RecipeMaterialCell {
  REFLECTED(CraftingMatCell, RecipeMaterialCell)
};

/// The workshop's queue, with the item that each run makes and the squad's crafting speed.
class CraftingQueueCellContainer : public ProductionFacilityQueueCellContainer {
  REFLECTED(CraftingQueueCellContainer, ProductionFacilityQueueCellContainer)

 public:
  /// None unless the queued recipe makes an item.
  Ref<SurvivalItemConfig> GetCraftingItem(int index) const;
  Ref<Sprite> GetRecipeIcon(int index) override;

 protected:
  void InitializeCell(int index) override;
};

class CraftingQueueCell : public ProductionFacilityQueueCell {
  REFLECTED(CraftingQueueCell, ProductionFacilityQueueCell)
};

/// A hero of the squad, greyed while it cannot use the chosen weapon.
class CharFilterCell : public IconCell {
  REFLECTED(CharFilterCell, IconCell)

 public:
  Handle<UIEffect> iconGrayscaleEffect;
  Handle<Image> weaponTypeIcon;
  Handle<Image> weaponTypeShadow;

  void SetCanUse(bool canUse);
  void SetWeaponType(const std::string& weaponType);
};

/// The workshop's screen: tabs for all, equipment and items, a toggle for each hero that narrows the list to what
/// the chosen ones can use, and no queuing of a weapon that nobody can wield.
class CraftingPopup : public ProductionFacilityPopup {
  REFLECTED(CraftingPopup, ProductionFacilityPopup)

 public:
  /// 0 all, 1 equipment, 2 items.
  Handle<ToggleGroupListener> toggleGroupListener;
  Handle<IconCellContainer> charFilterCellContainer;
  /// Bit i for squad member i.
  Handle<ToggleGroupListener> charFilterGroupListener;
  FilterData filterData;

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  bool CheckRecipe(const Ref<ProductionConfig>& recipe) override;
  void CellButtonClicked(int cellIndex, int buttonIndex) override;
  void HandleFilterButtonOnClick() override;
  void HandleFilterConfirmed(const FilterData& data) override;
  void ChangenIventoryFilter(int idx);
  void CharFilterGroupListener_OnToggleOn(int idx);

 protected:
  void AddListener() override;
  void RemoveListener() override;

 private:
  void BuildHeroToggles();
  Handle<CharFilterCell> HeroCell(int index) const;
};

}  // namespace tide
