#pragma once

#include "game/ui/stage/production/production_facility_popup.h"
#include "game/ui/stage/production/production_lists.h"

namespace tide {

class SpriteSwitch;
class Toggle;

/// The kitchen's recipes, each with its food value.
class CookingCellContainer : public ProductionFacilityCellContainer {
  REFLECTED(CookingCellContainer, ProductionFacilityCellContainer)

 public:
  Recipes ApplyFilter(const Recipes& list, const FilterData& filter) override;
};

class CookingCell : public SelectableCell {
  REFLECTED(CookingCell, SelectableCell)

 public:
  Handle<Image> iconImage;
  /// Option 1 normal, 0 while it cannot be cooked.
  Handle<GraphicSwitch> iconColorSwitch;
  Handle<Text> recipeName;
  Handle<Text> foodValue;
  Handle<Image> bgImage;
  /// Normal, selected, empty.
  List<Ref<Sprite>> bgSprites;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override { SetEmptyCell(); }
  void SetEmptyCell();
  void OnCellSelected() override;
  void OnCellDeselected() override;

 private:
  void SetBackground(int index);
};

class CookingMatCellContainer : public ProductionFacilityMatCellContainer {
  REFLECTED(CookingMatCellContainer, ProductionFacilityMatCellContainer)
};

class CookingMatCell : public RecipeMaterialCell {
  REFLECTED(CookingMatCell, RecipeMaterialCell)
};

/// The kitchen's queue, with the dishes and the squad's cooking speed.
class CookingQueueCellContainer : public ProductionFacilityQueueCellContainer {
  REFLECTED(CookingQueueCellContainer, ProductionFacilityQueueCellContainer)

 public:
  Ref<Sprite> GetRecipeIcon(int index) override;

 protected:
  void InitializeCell(int index) override;
};

class CookingQueueCell : public ProductionFacilityQueueCell {
  REFLECTED(CookingQueueCell, ProductionFacilityQueueCell)
};

/// The kitchen's screen: in place of the full filter, toggles for what can be cooked now and the direction, and a
/// switch of the order key.
class CookingPopup : public ProductionFacilityPopup {
  REFLECTED(CookingPopup, ProductionFacilityPopup)

 public:
  Handle<Toggle> ascendingToggle;
  /// Food value, cooking time, cooking level.
  Handle<SpriteSwitch> orderTypeSwitch;
  Handle<Toggle> onlyCookableToggle;
  FilterData filterData;

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void HandleFilterButtonOnClick() override;
  void HandleFilterConfirmed(const FilterData& data) override;
  void HandleFilteringChanged();

 protected:
  void AddListener() override;
  void RemoveListener() override;
};

/// The "+N%" of a team's time modifier.
std::string SpeedBonusText(float timeModifier);

}  // namespace tide
