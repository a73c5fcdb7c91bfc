#pragma once

#include "game/persistence/game_reward.h"
#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class ShopPackageConfig;

class GachaRewardPopupInfo : public PopupInfo {
 public:
  List<GameReward> rewards;
  Ref<ShopPackageConfig> config;
  bool canBuyAgain = false;
  /// Takes the package's id.
  Action<const std::string&> onClickDraw;
};

/// Reveals what a draw has brought.
class GachaRewardPopup : public UIPopup {
  REFLECTED(GachaRewardPopup, UIPopup)
};

}  // namespace tide
