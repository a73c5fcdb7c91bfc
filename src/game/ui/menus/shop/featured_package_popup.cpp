/*
 * Lets the player page through featured packages and buy the one on view. UpdatePopupUI copies the
 * list and the starting index from the popup info, and SetCurrentPackage redraws everything from
 * those two. The arrow handlers move the index and redraw, with Wrap making the pages run in a
 * circle. A purchase passes the current package to the callback in the info and then hides the
 * popup.
 */
#include "game/ui/menus/shop/featured_package_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/data/shop/shop_package_config.h"
#include "game/ui/framework/popups/popup_button_cell.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/shop/featured_package_cell.h"

namespace tide {

namespace {

// The remainder keeps the sign of the index in C++, so the count is added before a second
// remainder: of 5 packages, -1 becomes 4, the last one. An empty list returns the index unchanged
// and avoids a division by zero.
int Wrap(int index, int count) { return count > 0 ? ((index % count) + count) % count : index; }

}  // namespace

REFLECT(FeaturedPackagePopup) {
  FIELD(prevButton);
  FIELD(nextButton);
  FIELD(qtyText);
  FIELD(buttonCell);
  FIELD(startPurchaseButton);
}

void FeaturedPackagePopup::AddListener() {
  if (prevButton) prevButton->onClick.Add(this, &FeaturedPackagePopup::OnPreviousClicked);
  if (nextButton) nextButton->onClick.Add(this, &FeaturedPackagePopup::OnNextClicked);
  if (startPurchaseButton) startPurchaseButton->onClick.Add(this, &FeaturedPackagePopup::OnPurchaseClicked);
  Super::AddListener();
}

// Mirrors AddListener. A button that is added there needs its removal here too, or its handler
// stays subscribed.
void FeaturedPackagePopup::RemoveListener() {
  if (prevButton) prevButton->onClick.Remove(this, &FeaturedPackagePopup::OnPreviousClicked);
  if (nextButton) nextButton->onClick.Remove(this, &FeaturedPackagePopup::OnNextClicked);
  if (startPurchaseButton) startPurchaseButton->onClick.Remove(this, &FeaturedPackagePopup::OnPurchaseClicked);
  Super::RemoveListener();
}

void FeaturedPackagePopup::UpdatePopupUI(Ref<PopupInfo> info) {
  PrepareCard();
  const Ref<FeaturedPackagePopupInfo> featured = info.As<FeaturedPackagePopupInfo>();
  // Info of another kind leaves the list and the index untouched.
  if (!featured) return;
  packageList = featured->packageConfigs;
  // A starting index outside the list is brought back in: 7 among 5 packages opens at 2.
  currentPackageIndex = Wrap(featured->currentIndex, packageList.count());
  const bool several = packageList.count() > 1;
  for (const Handle<Button>& button : {prevButton, nextButton}) {
    if (button) button->object()->SetActive(several);
  }
  if (qtyText) qtyText->object()->SetActive(several);
  SetCurrentPackage();
}

void FeaturedPackagePopup::SetCurrentPackage() {
  const Ref<ShopPackageConfig> package = CurrentPackage();
  // Reached with an empty list, where no index finds a package.
  if (!package) return;
  // The index counts from zero and the player from one, so index 0 of 3 reads "1/3".
  if (qtyText) qtyText->SetText(fmt::format("{}/{}", currentPackageIndex + 1, packageList.count()));
  // A package without a currency gets an empty price instead of its cost.
  const std::string price = package->costType != CurrencyType::None ? Format("{0}", package->cost) : "";
  if (buttonCell) {
    buttonCell->Set(UIResourceManager::Instance()->GetCurrencyIcon(package->costType), price);
    buttonCell->SetInteractable(true);
  }
  if (titleText) titleText->SetText(package->displayName());
  if (titleFrame) titleFrame->SetActive(true);
  if (messageText) messageText->SetText(package->desc());
  if (featuredPackageCell) featuredPackageCell->SetShopPackageConfig(package);
}

void FeaturedPackagePopup::OnPreviousClicked() {
  currentPackageIndex = Wrap(currentPackageIndex - 1, packageList.count());
  SetCurrentPackage();
}

void FeaturedPackagePopup::OnNextClicked() {
  currentPackageIndex = Wrap(currentPackageIndex + 1, packageList.count());
  SetCurrentPackage();
}

void FeaturedPackagePopup::OnPurchaseClicked() {
  const Ref<FeaturedPackagePopupInfo> info = popupInfo.As<FeaturedPackagePopupInfo>();
  // The purchase may refill or hide this popup, so what it needs is taken first.
  const Action<Ref<ShopPackageConfig>> purchase = info ? info->onStartPurchase : nullptr;
  const Ref<ShopPackageConfig> package = CurrentPackage();
  purchase.SafeInvoke(package);
  PopupManager::Instance()->HidePopup(this);
}

void FeaturedPackagePopup::Hide() {
  Super::Hide();
  // The index keeps its old value, but with the list empty CurrentPackage finds nothing until
  // UpdatePopupUI fills it again.
  packageList.clear();
}

}  // namespace tide
