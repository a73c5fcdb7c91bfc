/*
 * Fills the toggles from the opener's FilterData, lays out both pages for the given setting and
 * main filter, and on confirm reads the toggles back into a new FilterData for the opener's
 * callback. The toggle groups hold the filter bits in the meantime, while the sort key and
 * direction live in fields of the popup. Laying out the sorting page turns on a toggle, which
 * comes back through OnSortingToggleOn, so ignoreAscendingChange has to be set before each
 * lay-out.
 */
#include "game/ui/stage/filter/filter_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "game/ui/framework/controls/toggle_groups.h"
#include "game/ui/framework/popups/popup_manager.h"

namespace tide {

namespace {

constexpr int kFilterPage = 0;
constexpr int kSortingPage = 1;

// The enum value serves both as the toggle's index in its group and as the bit's position in the
// set.
int Bit(ItemTypeFilterEnum type) { return static_cast<int>(type); }
int Bit(SortingEnum key) { return static_cast<int>(key); }

/// A group's bits while its object is on, else none.
int ValueIfShown(const Handle<IndexedToggles>& group) {
  // Tests the group's own switch, the one ShowGroup sets, so a toggle left on in a hidden group
  // does not narrow the list.
  return group && group->object()->activeSelf() ? group->GetToggleValue() : 0;
}

void ShowGroup(const Handle<IndexedToggles>& group, bool visible) {
  if (group) group->object()->SetActive(visible);
}

}  // namespace

REFLECT(FilterPopup) {
  FIELD(filterTransform);
  FIELD(sortingTransform);
  FIELD(menuToggleGroup);
  FIELD(rarityGroup);
  FIELD(itemTypeGroup);
  FIELD(weaponTypeGroup);
  FIELD(attackTypeGroup);
  FIELD(costTypeGroup);
  FIELD(onlyAvailableGroup);
  FIELD(onlyAvailableSlider);
  FIELD(sortingGroup);
  FIELD(confirmButton);
  FIELD(defaultButton);
  FIELD(sortingOrderIcons);
  FIELD(scrollRects);
  METHOD(ConfirmButtonOnClick);
  METHOD(DefaultButtonOnClick);
}

void FilterPopup::AddListener() {
  confirmButton->onClick.Add(this, &FilterPopup::ConfirmButtonOnClick);
  defaultButton->onClick.Add(this, &FilterPopup::DefaultButtonOnClick);
  sortingGroup->onToggleOn.Add(this, &FilterPopup::OnSortingToggleOn);
  menuToggleGroup->onToggleOn.Add(this, &FilterPopup::OnMenuToggleOn);
  Super::AddListener();
}

void FilterPopup::RemoveListener() {
  confirmButton->onClick.RemoveAll(this);
  defaultButton->onClick.RemoveAll(this);
  sortingGroup->onToggleOn.RemoveAll(this);
  menuToggleGroup->onToggleOn.RemoveAll(this);
  Super::RemoveListener();
}

void FilterPopup::UpdatePopupUI(Ref<PopupInfo> info) {
  const Ref<FilterPopupInfo> filter = info.As<FilterPopupInfo>();
  if (!filter) return;
  // The info starts out with a fresh FilterData, which resets the toggles. An opener that empties
  // defaultData keeps the choices already in the popup.
  if (filter->defaultData) SetFilterData(*filter->defaultData);
  onConfirmed = filter->onConfirmed;
  sortingPage = false;
  menuToggleGroup->SetToggleOn(kFilterPage);
  // Set again after the menu toggle, because OnMenuToggleOn may have run a lay-out with the
  // previous setting and used the flag up.
  ignoreAscendingChange = true;
  UpdateUI(filter->setting, filter->mainFilter);
}

// Only sets state and toggles; which groups are visible is left to UpdateUI.
void FilterPopup::SetFilterData(const FilterData& data) {
  for (const auto& [group, bits] : {std::pair{rarityGroup, data.rarities},
                                    {itemTypeGroup, data.itemTypes},
                                    {weaponTypeGroup, data.weaponTypes},
                                    {attackTypeGroup, data.attackTypes},
                                    {costTypeGroup, data.costTypes}}) {
    if (group) group->SetToggleValue(bits);
  }
  if (onlyAvailableSlider) onlyAvailableSlider->SetValue(data.onlyAvailable ? 1 : 0);
  currentSortingIndex = data.sorting;
  ascending = data.ascending;
  ShowDirection();
}

void FilterPopup::UpdateUI(FilterSetting filterSetting, MainFilter filter) {
  setting = filterSetting;
  mainFilter = filter;
  LayOutFilterPage();
  LayOutSortingPage();
  for (const Handle<ScrollView>& scroll : scrollRects) {
    // 1 is the top, so both pages start from their first row after each lay-out.
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
  }
}

void FilterPopup::LayOutFilterPage() {
  using enum MainFilter;
  // Cooking offers nothing but the "only available" switch, whatever the main filter is.
  if (setting == FilterSetting::Cooking) {
    for (const auto& group : {rarityGroup, itemTypeGroup, weaponTypeGroup, attackTypeGroup, costTypeGroup}) {
      ShowGroup(group, false);
    }
    if (onlyAvailableGroup) onlyAvailableGroup->SetActive(true);
    return;
  }
  ShowGroup(rarityGroup, mainFilter != Material);
  ShowGroup(itemTypeGroup, mainFilter == None || mainFilter == Item);
  ShowGroup(weaponTypeGroup, mainFilter == None || mainFilter == Equipable);
  ShowGroup(attackTypeGroup, mainFilter == None || mainFilter == Equipable);
  ShowGroup(costTypeGroup, setting == FilterSetting::Shop);
  itemTypeGroup->SetVisibility(Bit(ItemTypeFilterEnum::Equipable), true);
  itemTypeGroup->SetVisibility(Bit(ItemTypeFilterEnum::Material), true);
  if (onlyAvailableGroup) onlyAvailableGroup->SetActive(setting == FilterSetting::Crafting);
  if (mainFilter == Item) {
    for (const ItemTypeFilterEnum hidden :
         {ItemTypeFilterEnum::Equipable, ItemTypeFilterEnum::Material, ItemTypeFilterEnum::Food}) {
      itemTypeGroup->SetVisibility(Bit(hidden), false);
    }
  } else if (mainFilter == Material) {
    // The group itself is hidden for this list, but ConfirmButtonOnClick still reads its bits, so
    // the list's own type has to be on.
    itemTypeGroup->SetToggleOn(Bit(ItemTypeFilterEnum::Material));
  } else if (mainFilter == Equipable) {
    itemTypeGroup->SetToggleOn(Bit(ItemTypeFilterEnum::Equipable));
  }
}

void FilterPopup::LayOutSortingPage() {
  using enum SortingEnum;
  // Starts from nothing shown, so keys left over from an earlier main filter disappear and the
  // cases below only add what they need.
  sortingGroup->SetVisibility(false);
  const auto show = [&](SortingEnum key) { sortingGroup->SetVisibility(Bit(key), true); };
  switch (mainFilter) {
    case MainFilter::Item:
      show(itemType);
      show(rarity);
      break;
    case MainFilter::Equipable:
      sortingGroup->SetVisibility(true);
      sortingGroup->SetVisibility(Bit(itemType), false);
      break;
    case MainFilter::None: sortingGroup->SetVisibility(true); break;
    case MainFilter::Material: break;
  }
  show(defaultOrder);
  show(name);
  // Runs after the switch because showing the whole group there also turns on the keys that belong
  // to the shop or to cooking alone.
  sortingGroup->SetVisibility(Bit(cost), setting == FilterSetting::Shop);
  for (const SortingEnum cooking : {foodValue, timeCost, cookLevel}) {
    sortingGroup->SetVisibility(Bit(cooking), setting == FilterSetting::Cooking);
  }
  // Calls back into OnSortingToggleOn with the key already chosen; without the flag set
  // beforehand, this would flip the direction.
  sortingGroup->SetToggleOn(Bit(currentSortingIndex));
}

void FilterPopup::OnMenuToggleOn(int index) {
  sortingPage = index == kSortingPage;
  // The page not in use is squeezed to zero width rather than switched off, so its objects stay
  // active.
  if (filterTransform) filterTransform->SetLocalScale(sortingPage ? Vec3(0, 1, 0) : Vec3::one);
  if (sortingTransform) sortingTransform->SetLocalScale(sortingPage ? Vec3::one : Vec3(0, 1, 0));
  ignoreAscendingChange = true;
  UpdateUI(setting, mainFilter);
}

void FilterPopup::OnSortingToggleOn(int index) {
  // Reads and clears the flag in one step, so a single callback is excused and the player's next
  // tap counts. Tapping the current key while ascending makes it descending; tapping another key
  // keeps the direction.
  if (std::exchange(ignoreAscendingChange, false)) {
    // A lay-out turned on the current key.
  } else if (index == Bit(currentSortingIndex)) {
    ascending = !ascending;
  }
  currentSortingIndex = static_cast<SortingEnum>(index);
  ShowDirection();
}

void FilterPopup::ShowDirection() {
  for (const Handle<SceneObject>& icon : sortingOrderIcons) {
    if (icon) icon->SetLocalScale(ascending ? Vec3(-1, 1, 1) : Vec3::one);
  }
}

void FilterPopup::ConfirmButtonOnClick() {
  FilterData data;
  data.rarities = ValueIfShown(rarityGroup);
  // Read even while the group is hidden, unlike the other groups, because Material and Equipable
  // lists keep their own type in it.
  data.itemTypes = itemTypeGroup->GetToggleValue();
  // A 0 would stand for every type and let others into a list of one kind, so the list's own types
  // are turned on instead. For Item these are bits 2 and 1, which makes 6; for None the 0 stays
  // and means everything.
  if (data.itemTypes == 0) {
    switch (mainFilter) {
      case MainFilter::Item:
        itemTypeGroup->SetToggleOn(Bit(ItemTypeFilterEnum::Consumable));
        itemTypeGroup->SetToggleOn(Bit(ItemTypeFilterEnum::Deployable));
        break;
      case MainFilter::Material: itemTypeGroup->SetToggleOn(Bit(ItemTypeFilterEnum::Material)); break;
      case MainFilter::Equipable: itemTypeGroup->SetToggleOn(Bit(ItemTypeFilterEnum::Equipable)); break;
      case MainFilter::None: break;
    }
    data.itemTypes = itemTypeGroup->GetToggleValue();
  }
  data.weaponTypes = ValueIfShown(weaponTypeGroup);
  data.attackTypes = ValueIfShown(attackTypeGroup);
  data.costTypes = ValueIfShown(costTypeGroup);
  data.sorting = currentSortingIndex;
  data.ascending = ascending;
  data.onlyAvailable = onlyAvailableSlider && onlyAvailableSlider->value() == 1;
  // The opener may refill or hide this popup.
  const Action<const FilterData&> confirmed = onConfirmed;
  confirmed.SafeInvoke(data);
  PopupManager::Instance()->HidePopup(this);
}

}  // namespace tide
