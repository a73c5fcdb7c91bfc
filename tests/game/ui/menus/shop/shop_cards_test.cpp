/*
 * Checks how packages look on their cards in the confirmation dialog, in the featured popup that
 * pages through offers, and as groups in a container. A test takes packages from the game's config
 * by id, shows them and lets the animation settle before it reads the card. A dialog that is still
 * open is filled anew by the next call, while a hidden one may be replaced, so popups are fetched
 * again after hiding. Rotation times come from the save, which is why the tests about them write
 * there first.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/shop_package_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/cells/icon_array_cell.h"
#include "game/ui/framework/popups/popup_button_cell.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/menus/shop/confirm_purchase_popup.h"
#include "game/ui/menus/shop/featured_package_cell.h"
#include "game/ui/menus/shop/featured_package_popup.h"
#include "game/ui/menus/shop/package_group_cell.h"
#include "support/screen_test.h"

namespace tide {
namespace {

using Packages = List<Ref<ShopPackageConfig>>;

class ShopCardTest : public ScreenTest {
 protected:
  ShopCardTest() : ScreenTest("ui/shop_screen") { SetTutorialPassed(true); }

  static Ref<ShopPackageConfig> Package(const std::string& id) {
    return GameConfigManager::Instance()->shopPackageConfig[id];
  }
  // Takes the first text of each entry, in the order of display. Each cell must carry an
  // IconArrayCell, as the component is used unchecked.
  static List<std::string> Amounts(const FeaturedPackageCell& card) {
    List<std::string> amounts;
    for (const Handle<SceneObject>& entry : card.itemsContainer->cells()) {
      amounts.Add(entry->GetComponent<IconArrayCell>()->GetText(0)->text());
    }
    return amounts;
  }
  // Leaves the index as given, even past the end. Purchases only add the package's id to the list
  // below, so nothing is paid.
  Handle<FeaturedPackagePopup> Offer(Packages packages, int index) {
    // Straight to the popup: the manager's own call refuses an index past the end.
    const auto info = MakeRef<FeaturedPackagePopupInfo>();
    info->packageConfigs = std::move(packages);
    info->currentIndex = index;
    info->onStartPurchase = {this, [this](Ref<ShopPackageConfig> package) { bought.Add(package->id); }};
    const auto popup = PopupManager::Instance()->ShowPopup<FeaturedPackagePopup>("FeaturedPackagePopup", info);
    Settle();
    return popup;
  }

  List<std::string> bought;
};

TEST_F(ShopCardTest, ABundleListsWhatItsPackagesHold) {
  const auto popup = PopupManager::Instance()->ShowConfirmPurchaseMsg(Package("test_bundle"), nullptr);
  Settle();
  const FeaturedPackageCell& card = *popup.As<ConfirmPurchasePopup>()->featuredPackageCell;
  // The contents of all the bundle's packages stand in one flat row, not one entry per package.
  EXPECT_EQ(Amounts(card), (List<std::string>{"240", "1", "1", "1"}));
  const auto entry = card.itemsContainer->GetCell<IconArrayCell>(0)->GetComponent<LayoutElement>();
  // Entries are sized by how many share the card: 162 high among four, but 320 when one stands
  // alone, as below. The second group is on for the four and off for the one.
  EXPECT_EQ(entry->preferredWidth(), 195);
  EXPECT_EQ(entry->preferredHeight(), 162);
  EXPECT_TRUE(card.group2Go->activeSelf());
  EXPECT_TRUE(Shows("Test bundle"));
  EXPECT_TRUE(Shows("99"));

  // A bundle of one shows what that one holds, at the bundle's own price and background.
  PopupManager::Instance()->ShowConfirmPurchaseMsg(Package("test_single"), nullptr);
  Settle();
  // The same card as before, since the dialog was still open and was only given another package.
  // Everything the larger bundle had turned on must be gone.
  EXPECT_EQ(Amounts(card), (List<std::string>{"120"}));
  EXPECT_EQ(card.itemsContainer->GetCell<IconArrayCell>(0)->GetComponent<LayoutElement>()->preferredHeight(), 320);
  EXPECT_EQ(card.bgSwitch->CurrentIndex(), 1);
  EXPECT_TRUE(Shows("15"));
  EXPECT_FALSE(card.group2Go->activeSelf());
}

TEST_F(ShopCardTest, TheBackgroundNumberPicksMotifAndColour) {
  const auto popup = PopupManager::Instance()->ShowConfirmPurchaseMsg(Package("test_coins"), nullptr);
  Settle();
  const FeaturedPackageCell& card = *popup.As<ConfirmPurchasePopup>()->featuredPackageCell;
  // A single number in the package's data yields two separate indexes, one for the icon and one
  // for the background. They differ here, so mixing them up would show.
  EXPECT_EQ(card.bgIconSwitch->CurrentIndex(), 2);
  EXPECT_EQ(card.bgSwitch->CurrentIndex(), 3);
}

TEST_F(ShopCardTest, TheInformationButtonTurnsTheCardOnceAndAHideTurnsItBack) {
  const auto popup = PopupManager::Instance()->ShowConfirmPurchaseMsg(Package("test_coins"), nullptr);
  Settle();
  ConfirmPurchasePopup& dialog = *popup.As<ConfirmPurchasePopup>();
  dialog.HandleOnClickInfoAction();
  // Comes before a single frame has passed, so the first turn is still under way and this click
  // has to be ignored. Were it obeyed, the card would end up on its front again.
  dialog.HandleOnClickInfoAction();
  Settle();
  EXPECT_EQ(dialog.itemsGroup->alpha, 0);
  EXPECT_EQ(dialog.descGroup->alpha, 1);
  EXPECT_EQ(dialog.packageDescText->text(), "Coins");
  // Turning is done by scale: a negative width is the card seen from behind.
  EXPECT_LT(dialog.featuredPackageCell->object()->localScale().x, 0) << "Turned over once";

  dialog.HandleOnClickInfoAction();
  // Only three frames, so that hiding cuts the turn short. The next dialog must not inherit a
  // half-turned card, but start at full scale with its items in view.
  RunFrames(3);
  PopupManager::Instance()->HidePopup(popup);
  Settle();
  // The hidden dialog may be gone: look at whichever shows now.
  const auto again = PopupManager::Instance()->ShowConfirmPurchaseMsg(Package("test_coins"), nullptr);
  Settle();
  ConfirmPurchasePopup& reopened = *again.As<ConfirmPurchasePopup>();
  EXPECT_EQ(reopened.itemsGroup->alpha, 1);
  EXPECT_EQ(reopened.featuredPackageCell->object()->localScale(), Vec3::one);
}

TEST_F(ShopCardTest, FragmentsNameTheirCountOnTheBackAndAGiftHasNoPrice) {
  const auto popup = PopupManager::Instance()->ShowConfirmPurchaseMsg(Package("test_fragments"), nullptr);
  Settle();
  EXPECT_EQ(popup.As<ConfirmPurchasePopup>()->packageDescText->text(), "25 fragments of the cook");
  PopupManager::Instance()->HidePopup(popup);
  Settle();

  // A package that costs nothing still goes through the same dialog, only with another title and
  // no price on its one button.
  const auto gift = PopupManager::Instance()->ShowConfirmPurchaseMsg(Package("test_free"), {this, [] {}});
  Settle();
  EXPECT_EQ(gift->titleText->text(), "A gift for you");
  // Must hold before the text of button 0 is read.
  ASSERT_EQ(gift->popupButtonCellContainer->numberOfCell, 1);
  EXPECT_EQ(gift->popupButtonCellContainer->GetButtonText(0), "") << "Nothing to pay";
}

TEST_F(ShopCardTest, TheCardCountsDownToWhenItsPackageLeavesTheShelf) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  profile.SaveDailyPackages({Package("deal_coins")}, true, true);  // an earlier day's set, its roll-in time kept
  // Takes the place of the set saved just before, which leaves deal_coins known to the save but no
  // longer on offer.
  profile.SaveDailyPackages({Package("deal_seals")}, true, true);
  profile.SaveFeaturedRotatePackages({Package("scholar_bundle")}, true);
  const struct {
    const char* id;
    // Empty means that no timer may show at all, which is not the same as a timer at zero.
    std::optional<double> secondsLeft;
  } cases[] = {
      {"deal_seals", 86400},         // today's deal goes with the day's set
      {"scholar_bundle", 259200},    // a featured offer on its own rotation
      {"deal_coins", std::nullopt},  // a deal of an earlier day, no longer on the shelf
      {"test_coins", std::nullopt},  // a package that never rotates
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const auto popup = PopupManager::Instance()->ShowConfirmPurchaseMsg(Package(c.id), nullptr);
    Settle();
    const FeaturedPackageCell& card = *popup.As<ConfirmPurchasePopup>()->featuredPackageCell;
    ASSERT_TRUE(card.refreshTimerGO);
    EXPECT_EQ(card.refreshTimerGO->activeSelf(), c.secondsLeft.has_value());
    if (c.secondsLeft) {
      const List<std::string> parts = Split(card.refreshTimerText->text(), ":");
      ASSERT_EQ(parts.count(), 3) << card.refreshTimerText->text();
      // Hours are not carried over into days: 259200 seconds read as about 72:00:00, still in
      // three parts.
      const double shown = std::stoi(parts[0]) * 3600.0 + std::stoi(parts[1]) * 60 + std::stoi(parts[2]);
      // The clock runs on while the dialog settles, so a few seconds may be missing.
      EXPECT_NEAR(shown, *c.secondsLeft, 5) << card.refreshTimerText->text();
    }
    // Put away after each case, so the next one opens its dialog from the start.
    PopupManager::Instance()->HidePopup(popup);
    Settle();
  }
}

TEST_F(ShopCardTest, TheFeaturedPopupPagesRoundAndBuysTheOneShown) {
  const Packages three{Package("test_coins"), Package("test_bundle"), Package("test_single")};
  // Index 5 with three packages must still land on a card, and it shows the third.
  const auto popup = Offer(three, 5);
  EXPECT_EQ(popup->qtyText->text(), "3/3");
  TapOn("Next");
  EXPECT_EQ(popup->qtyText->text(), "1/3");
  // Paging wraps both ways: from 1/3 back to 3/3, and once more back to 2/3, which is test_bundle.
  TapOn("Previous");
  TapOn("Previous");
  EXPECT_EQ(popup->qtyText->text(), "2/3");
  EXPECT_TRUE(Shows("Test bundle"));
  // The callback gets the package on display, not the one the popup was opened with, and the popup
  // closes by itself.
  TapOn("Purchase");
  EXPECT_EQ(bought, List<std::string>{"test_bundle"});
  EXPECT_FALSE(PopupManager::Instance()->CurrentPopup());

  Offer({Package("test_coins")}, 0);
  EXPECT_FALSE(FindOnScreen("Next")) << "One package has nothing to page through";
}

TEST_F(ShopCardTest, FeaturedPackagesGroupByRotationWithTheEarliestNextTurn) {
  Packages packages;
  // The number is when the package last rotated; -1 marks one that never does.
  for (const auto& [id, rotated] : List<std::pair<std::string, double>>{{"a", 100}, {"b", 50}, {"c", 70}, {"d", -1}}) {
    const auto package = MakeRef<ShopPackageConfig>();
    package->id = id;
    package->rotateInterval = rotated < 0 ? -1 : 3600;
    // Only rotating packages get an entry in the save, so the fixed one has none to be found.
    if (rotated >= 0) PlayerSaveManager::Instance()->FeaturedRotatePackagesLastUpdateTime()[id] = rotated;
    packages.Add(package);
  }
  const Handle<PackageGroupCellContainer> groups = Spawn<PackageGroupCellContainer>();
  groups->SetPackages(packages);
  ASSERT_EQ(groups->GetNumberOfCell(), 2);
  EXPECT_EQ(groups->GetData(0)->group, 1);
  EXPECT_EQ(groups->GetData(0)->count, 3);
  // The next turn is the last one plus the interval of 3600: 3700 for a, 3650 for b, 3670 for c.
  // The group shows the earliest, which is neither the first nor the last in the list.
  EXPECT_EQ(groups->GetData(0)->refreshTime, 3650);
  EXPECT_EQ(groups->GetData(1)->group, 0);
  EXPECT_LT(groups->GetData(1)->refreshTime, 0) << "The fixed ones never turn";
  // An index past the last group gives an empty result instead of failing.
  EXPECT_FALSE(groups->GetData(2));
}

}  // namespace
}  // namespace tide
