#pragma once

#include "game/ui/stage/entities/entity_popup.h"
#include "game/ui/stage/entities/entity_popup_info.h"
#include "game/ui/stage/filter/filter_data.h"

namespace tide {

class Button;
class ItemInfoView;
class ProductionConfig;
class ProductionFacilityCellContainer;
class ProductionFacilityMatCellContainer;
class ProductionFacilityQueueCellContainer;
class SpriteSwitch;
class SurvivalItemStorage;
class SurvivalProductionFacility;
class UpgradeFacilityInfoView;
struct StorageItemChangedEventArgs;

/// A facility's recipes, the chosen one's materials against the camp's stock, and its queue: a tap queues the chosen
/// recipe, paid at once, and a tap on the queue cancels the last run of a group, refunded. Also the way to the
/// facility's upgrade.
class ProductionFacilityPopup : public EntityPopup {
  REFLECTED(ProductionFacilityPopup, EntityPopup)

 public:
  Handle<ProductionFacilityCellContainer> productionCellContainer;
  Handle<ProductionFacilityQueueCellContainer> productionQueueCellContainer;
  Handle<ProductionFacilityMatCellContainer> productionMatCellContainer;
  /// The recipe's side, in the place of the upgrade view.
  Handle<SceneObject> itemViewGO;
  Handle<ItemInfoView> itemInfoView;
  /// What the detail side says until a recipe is chosen; may be none.
  Handle<SceneObject> noRecipeHint;
  Handle<UpgradeFacilityInfoView> facilityInfoView;
  Handle<Button> productionButton;
  Handle<Button> upgradeBtn;
  Handle<Button> filterBtn;
  Handle<SpriteSwitch> filterIconSwitch;
  Handle<SurvivalItemStorage> targetStorage;
  bool onlyUpgradeView = false;
  int selectedRecipeIndex = -1;
  /// It outlasts the showing, and is chosen again when the popup opens.
  Ref<ProductionConfig> RecipeSelected;

  Handle<SurvivalProductionFacility> Facility() const { return facility_; }
  void SetFacility(Handle<SurvivalProductionFacility> value);
  Handle<SurvivalItemStorage> TargetStorage() const { return targetStorage; }

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void Show() override;
  void Hide() override;
  bool HandleBackButtonClose() override;

  virtual void HandleOnClickProductionButton();
  /// Whether the recipe may be queued.
  virtual bool CheckRecipe(const Ref<ProductionConfig>& recipe) { return recipe != nullptr; }
  virtual void CellButtonClicked(int cellIndex, int buttonIndex);
  virtual void HandleFilterButtonOnClick() {}
  virtual void HandleFilterConfirmed(const FilterData& data);
  void HandleUpgradeButtonOnClick() {}
  void ProductionQueueCellContainer_CellButtonClicked(int cellIndex, int buttonIndex);
  void Facility_OnProgressEnd();
  void HandleOnResetProgress();
  void FacilityInfoView_OnClickBack();
  void FacilityInfoView_OnUpgrade();

 protected:
  void AddListener() override;
  void RemoveListener() override;
  virtual void TargetStorage_ResourceQuantityChanged(SurvivalItemStorage& sender,
                                                     const StorageItemChangedEventArgs& args);
  /// The queue holds one entry, and it is the facility's upgrade.
  bool OnlyUpgradeQueued() const;
  /// A message popup without icon, buttons or close button.
  static void ShowFailure(const std::string& title, const std::string& message);

  Handle<SurvivalProductionFacility> facility_;
  List<Handle<Unit>> selectedUnits_;
  bool shouldSendCommand_ = true;
};

}  // namespace tide
