/*
 * Fills the purchase confirmation with a package's card, texts and buttons, and turns the card
 * between its items and its description. Both sides are canvas groups, and a turn swaps their
 * alpha at its halfway point. `flipping` refuses a second turn until the first has finished, and
 * OnPopupAnimationEnded brings the card back to its items.
 */
#include "game/ui/menus/shop/confirm_purchase_popup.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/shop_package_config.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/menus/shop/featured_package_cell.h"

namespace tide {

namespace {

constexpr float kFlipSeconds = 0.2f;

void SetAlpha(const Handle<CanvasGroup>& group, float alpha) {
  if (group) group->alpha = alpha;
}

}  // namespace

REFLECT(ConfirmPurchasePopup) {
  FIELD(featuredPackageCell);
  FIELD(packageDescText);
  FIELD(infomationButton);
  FIELD(itemsGroup);
  FIELD(descGroup);
}

void ConfirmPurchasePopup::AddListener() {
  if (infomationButton) infomationButton->onClick.Add(this, &ConfirmPurchasePopup::HandleOnClickInfoAction);
  Super::AddListener();
}

void ConfirmPurchasePopup::RemoveListener() {
  if (infomationButton) infomationButton->onClick.Remove(this, &ConfirmPurchasePopup::HandleOnClickInfoAction);
  Super::RemoveListener();
}

void ConfirmPurchasePopup::PrepareCard() {
  flipping = false;
  animationContent->SetActive(true);
  SetTapBgToClose(true);
}

void ConfirmPurchasePopup::UpdatePopupUI(Ref<PopupInfo> info) {
  // Runs before the type of the info is checked, so a turn left over from an earlier show cannot
  // leave `flipping` set and the information button dead.
  PrepareCard();
  const Ref<ConfirmPurchasePopupInfo> purchase = info.As<ConfirmPurchasePopupInfo>();
  if (!purchase) return;
  if (titleText) titleText->SetText(purchase->title);
  if (titleFrame) titleFrame->SetActive(!purchase->title.empty());
  if (messageText) messageText->SetText(purchase->message);
  const Ref<ShopPackageConfig> package = purchase->packageConfig;
  if (featuredPackageCell) featuredPackageCell->SetShopPackageConfig(package);
  if (package && packageDescText) {
    std::string description = package->desc();
    // Only a CharacterPoint description gets a quantity formatted into it; if the package has no
    // such parameters, 0 is put in.
    if (package->type == CurrencyType::CharacterPoint) {
      const auto parameters = package->GetParameters<ShopPackageConfig::CharacterPointPackageParams>();
      description = LocalizationManager::Instance()->Format(description, parameters ? parameters->quantity : 0);
    }
    packageDescText->SetText(description);
  }
  SetButtonActions(purchase->buttonActions);
}

void ConfirmPurchasePopup::HandleOnClickInfoAction() {
  if (flipping || !featuredPackageCell) return;
  flipping = true;
  // The side now showing is read from the alpha instead of being stored. Comparing with exactly 1
  // works because the code here only ever writes 0 or 1.
  const bool showDescription = itemsGroup && itemsGroup->alpha == 1;
  const Action<> halfway{this, [this, showDescription] {
                           SetAlpha(itemsGroup, showDescription ? 0 : 1);
                           SetAlpha(descGroup, showDescription ? 1 : 0);
                         }};
  flipAnimation = UITweenUtils::PlayFlipAnimation(featuredPackageCell->object(), false, kFlipSeconds, halfway,
                                                  {this, [this] { flipping = false; }});
}

void ConfirmPurchasePopup::OnPopupAnimationEnded() {
  Super::OnPopupAnimationEnded();
  // The member is emptied as the tween is killed, so no finished tween stays behind. A turn
  // stopped midway may never reach its end callback and can leave the card partly scaled, which is
  // why the flag, both alphas and the scale are reset by hand.
  std::exchange(flipAnimation, {}).Kill();
  flipping = false;
  SetAlpha(itemsGroup, 1);
  SetAlpha(descGroup, 0);
  if (featuredPackageCell) featuredPackageCell->object()->SetLocalScale(Vec3::one);
}

}  // namespace tide
