#pragma once

#include "game/ui/framework/popups/message_popup.h"

namespace tide {

class ConfirmPurchasePopupInfo : public MessagePopupInfo {
 public:
  Ref<ShopPackageConfig> packageConfig;
};

/// Asks the player to confirm the purchase of one package.
class ConfirmPurchasePopup : public MessagePopup {
  REFLECTED(ConfirmPurchasePopup, MessagePopup)
};

}  // namespace tide
