/*
 * Runs the kitchen screen: its recipe list, its queue and its filter controls. A change of a
 * control and a confirmed filter popup both end in HandleFilterConfirmed, which stores the filter
 * in filterData and hands it to the recipe list, where ApplyFilter selects and sorts. Recipe cells
 * are first written as empty slots and filled only if their index has a cooking recipe.
 */
#include "game/ui/stage/production/cooking_popup.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "game/data/game_formula.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/cooking_config.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/building/upgrade_facility_info_view.h"
#include "game/ui/stage/filter/filter_popup.h"
#include "game/units/control/character_control_manager.h"

namespace tide {

namespace {

// Indexes into bgSprites, so they must match the order in which its sprites are listed.
constexpr int kNormal = 0;
constexpr int kSelected = 1;
constexpr int kEmpty = 2;
/// The order switch's options stand for these keys, in order.
constexpr int kFirstCookingSortKey = static_cast<int>(SortingEnum::foodValue);

}  // namespace

// Turns a factor on time into a gain in speed: 0.8 gives 1 / 0.8 - 1 = 0.25, shown as +25%. Zero
// or less gives +0%, which also avoids a division by zero.
std::string SpeedBonusText(float timeModifier) {
  return Format("+{0:0}%", timeModifier > 0 ? (1 / timeModifier - 1) * 100 : 0.0f);
}

REFLECT(CookingCellContainer) {}

CookingCellContainer::Recipes CookingCellContainer::ApplyFilter(const Recipes& list, const FilterData& filter) {
  // The list is returned untouched only if the order is the default too; a default filter with
  // another sort key still has to be sorted below.
  if (filter.IsDefault() && filter.sorting == SortingEnum::defaultOrder) return list;
  List<Ref<CookingConfig>> recipes;
  for (const Ref<ProductionConfig>& recipe : list) {
    const auto cooking = recipe.As<CookingConfig>();
    // Of the filter's conditions only onlyAvailable is applied here, and recipes that are not a
    // CookingConfig drop out.
    if (cooking && (!filter.onlyAvailable || IngredientsHeld(*cooking))) recipes.Add(cooking);
  }
  recipes.Sort(CookingConfigComparer{filter.sorting, filter.ascending});
  return recipes.Select([](const Ref<CookingConfig>& recipe) { return Ref<ProductionConfig>(recipe); });
}

REFLECT(CookingCell) {
  FIELD(iconImage);
  FIELD(iconColorSwitch);
  FIELD(recipeName);
  FIELD(foodValue);
  FIELD(bgImage);
  FIELD(bgSprites);
}

void CookingCell::Initialize(Handle<UICellContainer> container, int index) {
  const auto list = container.As<CookingCellContainer>();
  if (!list) throw Error(fmt::format("{} is in no cooking list", name()));
  Super::Initialize(container, index);
  // Clears what the cell showed before, so that the early returns below leave a proper empty slot.
  SetEmptyCell();
  const Ref<ProductionConfig> recipe = list->GetRecipeAt(index);
  if (!recipe) return;
  const auto cooking = recipe.As<CookingConfig>();
  if (!cooking) return;
  recipeName->SetText(cooking->displayName());
  object()->SetName(recipe->id);
  SetBackground(kNormal);
  foodValue->SetText(LocalizationManager::LocalizeNumber(cooking->foodValue));
  iconImage->SetSprite(UIResourceManager::Instance()->GetRecipeIcon(cooking->icon));
  iconImage->object()->SetActive(true);
  // A display-only list keeps the buttons off and does not look at the ingredients.
  if (list->displayOnly) return;
  SetButtonsEnable(true);
  // Missing ingredients change only the icon; the buttons stay enabled.
  iconColorSwitch->Switch(IngredientsHeld(*recipe) ? 1 : 0);
}

void CookingCell::SetEmptyCell() {
  object()->SetName(kEmptyCellName);
  iconImage->object()->SetActive(false);
  SetBackground(kEmpty);
  recipeName->SetText("");
  foodValue->SetText("");
  SetButtonsEnable(false);
}

void CookingCell::SetBackground(int index) {
  if (bgImage && bgSprites.HasIndex(index)) bgImage->SetSprite(bgSprites[index]);
}

void CookingCell::OnCellSelected() {
  Super::OnCellSelected();
  SetBackground(kSelected);
}

void CookingCell::OnCellDeselected() {
  Super::OnCellDeselected();
  SetBackground(kNormal);
}

REFLECT(CookingMatCellContainer) {}
REFLECT(CookingMatCell) {}
REFLECT(CookingQueueCell) {}
REFLECT(CookingQueueCellContainer) {}

void CookingQueueCellContainer::InitializeCell(int index) {
  Super::InitializeCell(index);
  if (!effectText) return;
  // One value for the whole queue, worked out again from the current squad for each cell that is
  // initialized.
  const float modifier =
      GameFormula::GetTeamCookingTimeModifier(CharacterControlManager::Instance()->survivalCharacters);
  effectText->SetText(SpeedBonusText(modifier));
}

Ref<Sprite> CookingQueueCellContainer::GetRecipeIcon(int index) {
  const auto cooking = GetRecipe(index).As<CookingConfig>();
  return cooking ? UIResourceManager::Instance()->GetRecipeIcon(cooking->icon) : nullptr;
}

REFLECT(CookingPopup) {
  FIELD(ascendingToggle);
  FIELD(orderTypeSwitch);
  FIELD(onlyCookableToggle);
}

void CookingPopup::AddListener() {
  ascendingToggle->onValueChanged.Add(this, &Self::HandleFilteringChanged);
  onlyCookableToggle->onValueChanged.Add(this, &Self::HandleFilteringChanged);
  orderTypeSwitch->onSwitch.Add(this, &Self::HandleFilteringChanged);
  Super::AddListener();
}

void CookingPopup::RemoveListener() {
  ascendingToggle->onValueChanged.RemoveAll(this);
  onlyCookableToggle->onValueChanged.RemoveAll(this);
  orderTypeSwitch->onSwitch.RemoveAll(this);
  Super::RemoveListener();
}

void CookingPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  // Nothing is filtered in the upgrade-only modes. The upgrade button is locked only when
  // OnlyUpgradeQueued() holds, not for onlyUpgradeView alone.
  if (OnlyUpgradeQueued() || onlyUpgradeView) {
    if (OnlyUpgradeQueued() && facilityInfoView) facilityInfoView->SetButtonInteractable(false);
    return;
  }
  // Applies the controls as they stand, so the list matches them from the start.
  HandleFilteringChanged();
}

void CookingPopup::HandleFilteringChanged() {
  filterData.onlyAvailable = onlyCookableToggle->isOn();
  // Index 2 becomes foodValue + 2, so the enum's cooking keys must stay consecutive and in the
  // switch's order.
  filterData.sorting = static_cast<SortingEnum>(orderTypeSwitch->CurrentIndex() + kFirstCookingSortKey);
  filterData.ascending = ascendingToggle->isOn();
  HandleFilterConfirmed(filterData);
}

void CookingPopup::HandleFilterConfirmed(const FilterData& data) {
  // When HandleFilteringChanged calls, data is filterData itself and the assignment changes
  // nothing.
  filterData = data;
  productionCellContainer->FilterItemData(filterData);
  Super::HandleFilterConfirmed(filterData);
}

void CookingPopup::HandleFilterButtonOnClick() {
  const auto info = MakeRef<FilterPopupInfo>();
  info->setting = FilterSetting::Cooking;
  info->mainFilter = productionCellContainer->filterMode;
  info->defaultData = filterData;
  info->onConfirmed = {this, &Self::HandleFilterConfirmed};
  PopupManager::Instance()->ShowPopup<FilterPopup>("FilterPopup", info);
}

}  // namespace tide
