#pragma once

#include "engine/tween/tween.h"
#include "game/ui/framework/popups/message_popup.h"

namespace tide {

class CanvasGroup;
class FeaturedPackageCell;
class ShopPackageConfig;

class ConfirmPurchasePopupInfo : public MessagePopupInfo {
 public:
  Ref<ShopPackageConfig> packageConfig;
};

/// Asks the player to confirm the purchase of one package, shown on its card. The information button turns the card
/// over to its description and back.
class ConfirmPurchasePopup : public MessagePopup {
  REFLECTED(ConfirmPurchasePopup, MessagePopup)

 public:
  Handle<FeaturedPackageCell> featuredPackageCell;
  /// On the back of the card.
  Handle<Text> packageDescText;
  Handle<Button> infomationButton;
  /// The front and the back of the card.
  Handle<CanvasGroup> itemsGroup;
  Handle<CanvasGroup> descGroup;
  Tween flipAnimation;
  bool flipping = false;

  void HandleOnClickInfoAction();
  void OnPopupAnimationEnded() override;

 protected:
  void AddListener() override;
  void RemoveListener() override;
  void UpdatePopupUI(Ref<PopupInfo> info) override;

  /// Ready for a show: front up, nothing turning, and a tap outside closes it.
  void PrepareCard();
};

}  // namespace tide
