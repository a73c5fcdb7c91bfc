#pragma once

#include "game/ui/menus/shop/confirm_purchase_popup.h"

namespace tide {

class PopupButtonCell;

class FeaturedPackagePopupInfo : public MessagePopupInfo {
 public:
  List<Ref<ShopPackageConfig>> packageConfigs;
  int currentIndex = 0;
  Action<Ref<ShopPackageConfig>> onStartPurchase;
};

/// Offers featured packages one at a time, with buttons to page through them. A purchase always closes it.
class FeaturedPackagePopup : public ConfirmPurchasePopup {
  REFLECTED(FeaturedPackagePopup, ConfirmPurchasePopup)

 public:
  Handle<Button> prevButton;
  Handle<Button> nextButton;
  /// Position and count.
  Handle<Text> qtyText;
  /// The price button's look.
  Handle<PopupButtonCell> buttonCell;
  Handle<Button> startPurchaseButton;
  /// Its own copy, while it is open.
  List<Ref<ShopPackageConfig>> packageList;
  int currentPackageIndex = -1;

  int CurrentPackageIndex() const { return currentPackageIndex; }
  Ref<ShopPackageConfig> CurrentPackage() const { return packageList.ElementAtSafe(currentPackageIndex); }
  void SetCurrentPackage();
  void Hide() override;

 protected:
  void AddListener() override;
  void RemoveListener() override;
  void UpdatePopupUI(Ref<PopupInfo> info) override;

 private:
  void OnPurchaseClicked();
  void OnPreviousClicked();
  void OnNextClicked();
};

}  // namespace tide
