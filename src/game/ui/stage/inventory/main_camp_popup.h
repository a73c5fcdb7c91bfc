#pragma once

#include "game/ui/stage/entities/entity_action_popup.h"
#include "game/ui/stage/filter/filter_data.h"
#include "game/ui/stage/inventory/inventory_popup.h"

namespace tide {

class Button;
class CharAttribute;
class Image;
class InventoryTabOptionCellContainer;
class SpriteSwitch;
class SurvivalTransformationFacility;
class Text;
class UpgradeFacilityInfoView;
struct CharacterSelectionEventArgs;

/// The exchange between the heroes and the camp: the camp's stacks in four tabs with a filter, and one hero at a
/// time with its model, attributes and inventory. A tap moves a stack to the other side at once.
class MainCampPopup : public InventoryPopup {
  REFLECTED(MainCampPopup, InventoryPopup)

 public:
  Handle<Image> charImage;
  /// The hero's side, hidden while no hero is shown.
  Handle<SceneObject> charInfoGO;
  /// The name of the hero on show.
  Handle<Text> charNameText;
  Handle<CharAttribute> charAttValues;
  Handle<Text> currentGroupText;
  Handle<SpriteSwitch> currentGroupSwitch;
  Handle<InventoryTabOptionCellContainer> tabCellContainer;
  Handle<Button> filterBtn;
  /// Option 1 while a filter is in force.
  Handle<SpriteSwitch> filterIconSwitch;
  Handle<InventoryCellContainer> playerCharInventoryCellContainer;
  Handle<Button> nextBtn;
  Handle<Button> previousBtn;
  int currentUnitIndex = -1;
  Handle<Unit> currentUnit;
  List<Handle<Unit>> survivalUnits;
  Handle<SurvivalItemStorage> characterStorage;
  FilterData filterData;
  int selectedOptionIdx = -1;

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void Show() override;
  void Hide() override;
  bool HandleBackButtonClose() override;
  void SetCharacterStorage(Handle<Unit> unit, Handle<SurvivalItemStorage> value);
  /// Without `checkList` the command goes even with nothing marked.
  void SendCommandButtonOnClick(bool checkList);
  /// -1 for a stack of no tab.
  int GetTabFor(const Ref<SurvivalItemData>& item) const;
  void ChangenIventoryFilter(int idx);
  void NextSelectedUnit();
  void PreviousSelectedUnit();
  void HandleFilterConfirmed(const FilterData& data);

  void TabCellContainer_CellButtonClicked(int cellIndex, int buttonIndex);
  void MainCampCellContainer_CellButtonClicked(int cellIndex, int buttonIndex);
  void GiveToHero(int cellIndex);
  void MainCampCellContainer_CellButtonHeld(int /*cellIndex*/, int /*buttonIndex*/) {}
  void PlayerCharInventoryCellContainer_CellButtonClicked(int cellIndex, int buttonIndex);

 protected:
  void AddListener() override;
  void RemoveListener() override;
  void Inventory_StorageItemQuantityChanged(SurvivalItemStorage& sender,
                                            const StorageItemQuantityChangedEventArgs& args) override;

 private:
  void HandleFilterButtonOnClick();
  void HandleOnCharacterDeselected(const CharacterSelectionEventArgs& args);
  void ShowPaging();
  void ReleaseAttributes();
  void ShowHero(int index);

  bool following_ = false;
};

/// The action popup of the base station's transformation facility and of the camp car: its upgrade.
class MainCampCarPopup : public EntityActionPopup {
  REFLECTED(MainCampCarPopup, EntityActionPopup)

 public:
  Handle<UpgradeFacilityInfoView> upgradeFacilityInfoView;
  Handle<SurvivalTransformationFacility> mainCampCarFacility;

  void SetEntity(Handle<Entity> entity) override;
  void SetButtonActions(const List<PopupManager::ButtonInfo>& actions) override;
  void UpgradeMainCamp();
  void TransformToMainCampCar();
  void TargetEntity_EntityDeath();
  bool HandleBackButtonClose() override;
};

}  // namespace tide
