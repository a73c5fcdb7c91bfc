#pragma once

#include "game/ui/framework/popups/ui_popup.h"
#include "game/ui/stage/filter/filter_data.h"

namespace tide {

class Button;
class IndexedToggles;
class ScrollView;
class Slider;

class FilterPopupInfo : public PopupInfo {
 public:
  FilterPopupInfo() { hideBackButton = false; }

  FilterSetting setting = FilterSetting::Shop;
  tide::MainFilter mainFilter = tide::MainFilter::None;
  /// What the toggles start from.
  std::optional<FilterData> defaultData = FilterData{};
  Action<const FilterData&> onConfirmed;
};

/// Narrows and orders an item or recipe list: a page of filter toggles and a page of sort keys, whose direction flips
/// when the chosen key is chosen again. It answers only through the info's `onConfirmed`.
class FilterPopup : public UIPopup {
  REFLECTED(FilterPopup, UIPopup)

 public:
  using FilterSetting = tide::FilterSetting;
  using MainFilter = tide::MainFilter;
  using ItemTypeFilterEnum = tide::ItemTypeFilterEnum;

  Action<const FilterData&> onConfirmed;
  /// The two pages.
  Handle<SceneObject> filterTransform;
  Handle<SceneObject> sortingTransform;
  /// 0 the filter page, 1 the sorting page.
  Handle<IndexedToggles> menuToggleGroup;
  // Toggle i of each group is bit i of its set.
  Handle<IndexedToggles> rarityGroup;
  Handle<IndexedToggles> itemTypeGroup;
  Handle<IndexedToggles> weaponTypeGroup;
  Handle<IndexedToggles> attackTypeGroup;
  Handle<IndexedToggles> costTypeGroup;
  Handle<SceneObject> onlyAvailableGroup;
  /// 1 is on.
  Handle<Slider> onlyAvailableSlider;
  /// Toggle i for `SortingEnum` i.
  Handle<IndexedToggles> sortingGroup;
  Handle<Button> confirmButton;
  Handle<Button> defaultButton;
  /// Mirrored while the order is ascending.
  List<Handle<SceneObject>> sortingOrderIcons;
  List<Handle<ScrollView>> scrollRects;
  bool sortingPage = false;
  bool ascending = true;
  SortingEnum currentSortingIndex = SortingEnum::name;
  MainFilter mainFilter = MainFilter::None;
  FilterSetting setting = FilterSetting::Shop;
  /// Keeps a lay-out from flipping the direction when it turns on the current key.
  bool ignoreAscendingChange = false;

  void SetFilterData(const FilterData& data);
  void UpdateUI(FilterSetting filterSetting, MainFilter filter);
  void ConfirmButtonOnClick();
  void DefaultButtonOnClick() { SetFilterData({}); }

 protected:
  void AddListener() override;
  void RemoveListener() override;
  void UpdatePopupUI(Ref<PopupInfo> info) override;

 private:
  void OnMenuToggleOn(int index);
  void OnSortingToggleOn(int index);
  void ShowDirection();
  void LayOutFilterPage();
  void LayOutSortingPage();
};

}  // namespace tide
