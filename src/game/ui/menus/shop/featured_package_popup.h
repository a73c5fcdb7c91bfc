#pragma once

#include "game/ui/menus/shop/confirm_purchase_popup.h"

namespace tide {

class FeaturedPackagePopupInfo : public MessagePopupInfo {
 public:
  List<Ref<ShopPackageConfig>> packageConfigs;
  int currentIndex = 0;
  Action<Ref<ShopPackageConfig>> onStartPurchase;
};

/// Offers featured packages, one at a time.
class FeaturedPackagePopup : public ConfirmPurchasePopup {
  REFLECTED(FeaturedPackagePopup, ConfirmPurchasePopup)
};

}  // namespace tide
