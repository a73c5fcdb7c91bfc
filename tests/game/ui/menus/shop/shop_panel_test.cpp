/*
 * Plays the shop panel as it stands in the menus: its pages and links, its purchases and refusals,
 * countdowns, item details and filter. The fixture opens the panel with 100 gems and no coins, so
 * balances can be read as plain differences. A purchase goes from a tap on a cell to a dialog
 * whose button bears the price as its text, and from there into the save and a message. Tests
 * therefore tap the price to pay and read the save afterwards. The last test calls the filter
 * directly and needs no screen.
 */
#include "game/ui/menus/shop/shop_panel.h"

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/layout/scroll_snapping.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/text/inline_emoji_text.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/items/item_info_view.h"
#include "game/ui/menus/shop/confirm_purchase_popup.h"
#include "game/ui/menus/shop/currency_info_panel.h"
#include "game/ui/menus/shop/featured_package_cell.h"
#include "game/ui/menus/shop/shop_item_cell.h"
#include "game/ui/menus/shop/shop_package_cell.h"
#include "support/screen_test.h"

namespace tide {
namespace {

using Page = ShopPanel::MenuPageEnum;

class ShopPanelTest : public ScreenTest {
 protected:
  ShopPanelTest() : ScreenTest("ui/shop_screen") {
    SetTutorialPassed(true);
    // Set before the panel is shown, so its first display already has these balances.
    profile().SetGem(100);
    profile().SetCoin(0);
    panels().ShowPanel<ShopPanel>();
    Settle();
  }

  static UIPanelManager& panels() { return *UIPanelManager::Instance(); }
  static ShopPanel& shop() { return *panels().GetPanel<ShopPanel>(); }
  static PlayerSaveManager& profile() { return *PlayerSaveManager::Instance(); }
  static Ref<ShopPackageConfig> Package(const std::string& id) {
    return GameConfigManager::Instance()->shopPackageConfig[id];
  }
  /// Scrolls the package list there, as a player would, and taps the package.
  void Buy(const std::string& section, const std::string& id) {
    // The last part of the link names the section. Scrolling takes time, and the tap would miss a
    // cell that is still moving, hence the wait.
    panels().ProcessUILink("ShopPanel/Featured/" + section);
    Settle();
    TapOn(id);
  }
  static Handle<SceneObject> CellOf(const std::string& id) {
    // Searches from the root, because cells are hung under their sections and need not lie below
    // the container. The result is empty when no such cell exists, and one test relies on that.
    return shop().shopPackageCellContainer->object()->root()->FindRecursive(id);
  }
};

TEST_F(ShopPanelTest, PackagesGoToTheSectionsOfWhatTheySell) {
  EXPECT_TRUE(CellOf("coins_small")->IsChildOf(shop().object()->FindRecursive("CoinSection")));
  EXPECT_TRUE(CellOf("gems_trade")->IsChildOf(shop().object()->FindRecursive("GemSection")));
  EXPECT_TRUE(CellOf("stamina_small")->IsChildOf(shop().object()->FindRecursive("StaminaSection")));
  EXPECT_TRUE(CellOf("coin_gacha")->IsChildOf(shop().object()->FindRecursive("DrawSection")));
  // A section without packages is switched off as a whole, heading included.
  EXPECT_FALSE(shop().object()->FindRecursive("ExpSection")->activeSelf()) << "Nothing sells experience";
  EXPECT_TRUE(Shows("Free")) << "A package without a cost is paid for with a video";
}

TEST_F(ShopPanelTest, TheOffersCardsStandWholeWithinTheListFromTopToBottom) {
  const ScrollView& list = *shop().shopPackageOptions->scrollRect;
  // A list without a viewport of its own is bounded by its own rectangle.
  const Rect view = (list.viewport ? list.viewport : list.rectTransform())->worldRect();
  int cards = 0;
  for (const Handle<Button>& card : list.content->object()->GetComponentsInChildren<Button>()) {
    // Other buttons in the list, such as the one that rolls new deals, are no cards and are passed
    // over.
    if (!card->GetComponent<FeaturedPackageCell>() && !card->GetComponent<ShopPackageCell>()) continue;
    const Rect rect = card->GetComponent<RectTransform>()->worldRect();
    // Half a unit of slack for rounding. Only top and bottom are compared, so cards scrolled away
    // to the side are measured as well.
    EXPECT_GE(rect.min().y, view.min().y - 0.5f) << card->object()->name() << " runs out at the bottom";
    EXPECT_LE(rect.max().y, view.max().y + 0.5f) << card->object()->name() << " runs out at the top";
    ++cards;
  }
  // Without this the loop could find nothing and the test would still pass.
  EXPECT_GT(cards, 10);
}

TEST_F(ShopPanelTest, BuyingWithGemsAsksFirstAndThenPays) {
  Buy("Coin", "coins_small");
  ASSERT_TRUE(PopupManager::Instance()->FindActivePopup<ConfirmPurchasePopup>());
  EXPECT_TRUE(Shows("1000 coins"));
  // The dialog's button carries the price. Paying takes 100 gems down to 80 and adds 1000 coins to
  // none.
  TapText("20");
  Advance(1);
  EXPECT_EQ(profile().Gem(), 80);
  EXPECT_EQ(profile().Coin(), 1000);
  EXPECT_TRUE(Shows("You received 1000 coins."));
  // A tap in the corner of the screen, away from the message. The shop itself must outlast it.
  Tap(*this, Vec2(5, 5));
  Settle();
  EXPECT_TRUE(panels().IsPanelShowing<ShopPanel>());
}

TEST_F(ShopPanelTest, TooFewGemsAreRefusedAndLeadBackToTheOffers) {
  profile().SetGem(5);
  Buy("Coin", "coins_medium");
  TapText("60");
  Settle();
  EXPECT_TRUE(Shows("Not enough gems"));
  // A refusal leaves both sides alone: no gems taken, no coins given.
  EXPECT_EQ(profile().Gem(), 5);
  EXPECT_EQ(profile().Coin(), 0);

  // The message names the gems with their symbol, drawn from the symbols' sheet where the gem's sprite lies.
  const auto& message = *PopupManager::Instance()->FindActivePopup<MessagePopup>()->messageText;
  // The wide space U+2001 holds the place in the text where the symbol's image is laid over it.
  EXPECT_EQ(message.text(), "You need more \u2001 gems for this.");
  const List<Handle<RawImage>>& symbols = message.GetComponent<InlineEmojiText>()->emojiImages();
  ASSERT_EQ(symbols.count(), 1);
  EXPECT_TRUE(symbols[0]->object()->activeInHierarchy());
  const Ref<Sprite> gem = Assets::Load<Sprite>("ui/sprites/currency_gem_symbol");
  // Symbols share one texture, so the same texture alone would not tell which of them is drawn.
  // The region within it, compared below, does.
  EXPECT_EQ(symbols[0]->texture(), gem->texture);
  const Rect shown = symbols[0]->uvRect(), sprite = gem->uvRect();
  EXPECT_NEAR(shown.x, sprite.x, 1e-4f);
  EXPECT_NEAR(shown.y, sprite.y, 1e-4f);
  EXPECT_NEAR(shown.width, sprite.width, 1e-4f);
  EXPECT_NEAR(shown.height, sprite.height, 1e-4f);
  const Rect line = RectTransform::Of(*message.object())->worldRect();
  // The right picture could still lie in the wrong place, so its centre has to fall inside the
  // text's rectangle.
  EXPECT_TRUE(line.Contains(RectTransform::Of(*symbols[0]->object())->worldRect().center())) << "within the line";
}

TEST_F(ShopPanelTest, AFreePackageComesAfterItsVideo) {
  Buy("Gem", "gems_video");
  // Long enough for the video to play out. The reward comes only after its closing button is
  // tapped.
  Advance(6.5);
  TapText("OK");
  Advance(1);
  EXPECT_EQ(profile().Gem(), 110);
  EXPECT_TRUE(Shows("You received 10 gems."));
  Tap(*this, Vec2(5, 5));
  Settle();
  // Its daily limit is used up, so the cell is gone from the list altogether rather than marked as
  // sold out.
  EXPECT_FALSE(CellOf("gems_video")) << "Once a day";
}

TEST_F(ShopPanelTest, ATokenPageShowsWhatThePlayerHoldsOfItsTokenBeforeAndAfterAPurchase) {
  profile().SetIdleToken(120);
  TapOn("IdleTab");
  EXPECT_TRUE(Shows("120"));
  const auto& held = *shop().idleTokenBalance;
  EXPECT_EQ(held.icon->sprite(), UIResourceManager::Instance()->GetCurrencyIcon(CurrencyType::IdleToken));
  TapOn("idle_coins");
  TapText("50");
  Settle();
  // 120 - 50. The page's own display is compared next, as it could lag behind the save.
  EXPECT_EQ(profile().IdleToken(), 70);
  EXPECT_EQ(held.text->text(), "70") << "as soon as it is paid";

  profile().SetEventToken(345);
  // No frame runs in between and the event page is not even open: the display follows the change
  // in the save directly.
  EXPECT_EQ(shop().eventTokenBalance->text->text(), "345");
}

TEST_F(ShopPanelTest, ASoldOutPackageIsMarkedAndIgnoresTaps) {
  profile().SetIdleToken(500);
  const Ref<ShopPackageConfig> coins = Package("idle_coins");
  // Fills the limit through purchase records alone, so no tokens are spent and the balance of 500
  // can be compared at the end. It happens before the page is opened, which therefore shows the
  // mark from the start.
  for (int i = 0; i < coins->purchaseLimit; ++i) profile().AddShopRecord(*coins);
  TapOn("IdleTab");
  const Handle<ShopPackageCell> cell = CellOf("idle_coins")->GetComponent<ShopPackageCell>();
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->soldoutGO->activeSelf());
  // The mark belongs to one package; its neighbour on the same page stays on sale.
  EXPECT_FALSE(CellOf("idle_experience")->GetComponent<ShopPackageCell>()->soldoutGO->activeSelf());
  TapOn("idle_coins");
  EXPECT_FALSE(PopupManager::Instance()->CurrentPopup());
  EXPECT_EQ(profile().IdleToken(), 500);
}

TEST_F(ShopPanelTest, LinksOpenAPageAndScrollToASection) {
  panels().ProcessUILink("ShopPanel/Featured");
  EXPECT_EQ(shop().currentPage, Page::FEATURED) << "Without a section nothing happens";
  panels().ProcessUILink("ShopPanel/Idle/Daily");
  EXPECT_EQ(shop().currentPage, Page::IDLE);
  // Each page has its own content, and changing pages has to turn the old one off as well as the
  // new one on.
  EXPECT_TRUE(shop().idleShopItemContent->enabled());
  EXPECT_FALSE(shop().featruedShopItemContent->enabled());
  // A page name that does not exist leaves the current page in place, even though the section
  // after it is a real one.
  panels().ProcessUILink("ShopPanel/Nowhere/Coin");
  EXPECT_EQ(shop().currentPage, Page::IDLE);

  TapOn("FeaturedTab");
  EXPECT_EQ(shop().currentPage, Page::FEATURED);
  panels().ProcessUILink("ShopPanel/Featured/Coin");
  Settle();
  EXPECT_TRUE(FindOnScreen("coins_small"));
}

TEST_F(ShopPanelTest, NewDailyDealsCostGemsOrAVideo) {
  // The button for new deals lies in the daily section, so it is reached the same way as a
  // package.
  Buy("Daily", "Refresh");
  EXPECT_TRUE(Shows("Roll a new set of daily deals?"));
  EXPECT_TRUE(Shows("Watch video"));
  TapText("10");
  // 100 - 10. Rolling closes the question without a further message.
  EXPECT_EQ(profile().Gem(), 90);
  EXPECT_FALSE(PopupManager::Instance()->CurrentPopup());
}

TEST_F(ShopPanelTest, CountdownsWithNothingDueShowZero) {
  // The daily deals are due; the idle shop has not been loaded yet, and an unknown event has nothing.
  shop().currentEventId = "no_such_event";
  ShopManager::Instance()->UpdateRefreshTime(-1, ShopManager::kIdlePackageNextResetTime);
  ShopManager::Instance()->UpdateRefreshTime(std::numeric_limits<double>::infinity(),
                                             ShopManager::kDailyPackageNextRefreshTime);
  // Called directly, so the times set above are read before anything else can change them. Neither
  // the negative nor the infinite one may reach the clock's digits: both read as zero. An event
  // that is not known gets no clock at all, and its button goes away.
  shop().SetTimerText();
  EXPECT_EQ(shop().idleRefreshTimerText->text(), "00:00:00");
  EXPECT_EQ(shop().dailyRefreshTimerText->text(), "00:00:00");
  EXPECT_EQ(shop().eventRefreshTimerText->text(), "");
  EXPECT_FALSE(shop().eventRefreshButton->object()->activeSelf());
}

TEST_F(ShopPanelTest, APooledCellLeavesItsSectionForARotatingPackage) {
  ShopPackageCellContainer& list = *shop().shopPackageCellContainer;
  list.SetAvailableItems({Package("coins_small")});
  list.ReloadCell();
  const Handle<SceneObject> cell = list.cells()[0];
  ASSERT_TRUE(cell->IsChildOf(shop().object()->FindRecursive("CoinSection")));

  // Picked by its properties, so the test hangs on no particular id.
  const auto rotating = GameConfigManager::Instance()->shopPackageConfig.GetValues().Find(
      [](const Ref<ShopPackageConfig>& package) { return package->rotateInterval > 0 && !package->featured; });
  list.SetAvailableItems({rotating});
  list.ReloadCell();
  // The cell is the same object used again, and it still hangs under the coin section from its
  // last use. A rotating package belongs to no section, so the cell has to go back to the
  // container, and the emptied section is switched off.
  EXPECT_EQ(list.cells()[0], cell);
  EXPECT_EQ(cell->parent(), list.ContainerTransform());
  EXPECT_FALSE(shop().object()->FindRecursive("CoinSection")->activeSelf());
}

TEST_F(ShopPanelTest, ItemPagesKeepTheChoiceAcrossPagesAndResetTheFilter) {
  TapOn("MaterialTab");
  EXPECT_EQ(shop().selectedPowerupConfig->id, "wood_pack") << "The first is chosen";
  EXPECT_TRUE(Shows("Contains the following:"));
  EXPECT_TRUE(Shows("150"));

  // A marker: any reload of the page would set it back to 0, so its survival shows that tapping
  // the open tab did nothing.
  shop().filterData.costTypes = 2;
  TapOn("MaterialTab");
  EXPECT_EQ(shop().filterData.costTypes, 2) << "The page shown is not reloaded";
  TapOn("stone_pack");
  EXPECT_EQ(shop().selectedPowerupConfig->id, "stone_pack");

  TapOn("EquipableTab");
  // Changing to another page does reload, and the marker is gone.
  EXPECT_EQ(shop().filterData.costTypes, 0);
  EXPECT_TRUE(shop().purchaseButton->object()->activeSelf());
  TapOn("sword_pack");
  // This page has no sword_pack, so the choice is lost on passing through it, and the way back
  // ends at another pack.
  TapOn("ItemTab");
  TapOn("EquipableTab");
  EXPECT_EQ(shop().selectedPowerupConfig->id, "steel_axe_pack") << "Not kept across an item page without it";
}

TEST_F(ShopPanelTest, AShortDescriptionStandsStillUnderAFingerAndALongOneScrolls) {
  TapOn("MaterialTab");
  const ItemInfoView& info = *shop().itemInfoView;
  const ScrollView& view = *info.descScrollRect;
  // On a hidden view the drag would have nothing to move, and an offset of zero would prove
  // nothing.
  ASSERT_TRUE(view.object()->activeInHierarchy());
  // Pulled up, and let go: a list that gives is still out of place a frame later.
  const auto pull = [&] {
    const Vec2 middle = MiddleOf(view.object());
    // Pulls upwards by 200 from the middle of the view. The offset is read straight after the
    // release, before an elastic list could spring back.
    Drag(*this, middle, middle + Vec2(0, 200));
    return view.content->anchoredPosition().y;
  };
  EXPECT_FALSE(view.vertical);
  EXPECT_EQ(pull(), 0);

  // Thirty lines are more than the view can hold, which is what turns scrolling on.
  info.descText->SetText(Join(List<std::string>(30, "A line of a long account of the pack."), "\n"));
  Settle();
  EXPECT_TRUE(view.vertical);
  EXPECT_GT(pull(), 0);

  // Chosen while the long text is still scrolled down. The offset must be cleared along with
  // scrolling, or the short text would stay out of place with no way to pull it back.
  TapOn("stone_pack");
  EXPECT_FALSE(view.vertical) << "the next short one";
  EXPECT_EQ(view.content->anchoredPosition().y, 0) << "shown from its top";
}

TEST_F(ShopPanelTest, AFilterThatLeavesNothingEmptiesTheDetail) {
  TapOn("EquipableTab");
  FilterData nothing;
  // The cost types are a set of bits. Only bit 2 is set here, and nothing on this page matches it.
  nothing.costTypes = 1 << 2;
  shop().filterData = nothing;
  // Changing the filter alone shows nothing yet; the list is rebuilt only by this call.
  shop().ReloadItem();
  EXPECT_FALSE(shop().purchaseButton->object()->activeSelf());
  EXPECT_TRUE(shop().shopItemCellContainer->IsEmptyCell(0));
  EXPECT_EQ(shop().shopItemCellContainer->GetCellName(0), "EMPTY_CELL");
  ShopItemCellContainer& grid = *shop().shopItemCellContainer;
  // Cells are 140 wide with gaps of 14. The last one in a row has no gap after it, so one gap is
  // added to the width before dividing. A width of 600 gives 614 / 154, rounded down to 3; a
  // fourth cell would need 602.
  const int columns = FloorToInt((grid.layoutTransform->size().x + 14) / (140 + 14));
  EXPECT_GT(grid.GetNumberOfCell(), columns) << "The visible rows, padded with empty cells";
  EXPECT_EQ(grid.GetNumberOfCell() % columns, 0) << "Whole rows";
}

TEST_F(ShopPanelTest, BuyingAPowerupWithCoinsNamesItAndTooFewAreRefused) {
  TapOn("MaterialTab");
  // There are no coins yet, so the first attempt at the price of 150 has to fail and store
  // nothing.
  TapOn("Buy");
  TapText("150");
  EXPECT_TRUE(Shows("Not enough coins"));
  EXPECT_EQ(profile().GetPowerupQty("wood_pack"), 0);
  // The refusal offers a way out, to the page where coins are sold. The item page must be opened
  // again afterwards.
  TapText("Go to shop");
  EXPECT_EQ(shop().currentPage, Page::FEATURED);

  profile().SetCoin(500);
  TapOn("MaterialTab");
  TapOn("Buy");
  TapText("150");
  EXPECT_TRUE(Shows("Bundle of wood is in your stores.")) << "The name, not its key";
  EXPECT_EQ(profile().GetPowerupQty("wood_pack"), 1);
  // 500 - 150.
  EXPECT_EQ(profile().Coin(), 350);
}

TEST_F(ShopPanelTest, OwnedPowerupsCannotBeUsedInTheMenus) {
  profile().BuyPowerup("stone_pack", 2, false);
  TapOn("PurchasedTab");
  EXPECT_EQ(shop().shopItemCellContainer->GetQuantityText(0), "2");
  EXPECT_TRUE(shop().purchaseButton->object()->activeSelf());
  // The button stays in view but takes no taps, and a second text object made for that state
  // replaces the usual one.
  EXPECT_FALSE(shop().purchaseButton->interactable());
  EXPECT_TRUE(shop().useTextDisable->object()->activeSelf());
  EXPECT_FALSE(shop().useText->object()->activeSelf());
}

// Works on rows built by hand, with no panel open, since the filter is a static function.
TEST(ShopFilterTest, AFilterThatNarrowsNothingStillOrdersTheList) {
  List<Ref<PowerupConfig>> rows;
  // Id, price and place in the table. The order of entry, of place and of price all differ, so a
  // list left unsorted or sorted by the wrong field cannot pass.
  for (const auto& [id, cost, place] :
       List<std::tuple<std::string, int, int>>{{"a", 300, 2}, {"b", 100, 3}, {"c", 200, 1}}) {
    const auto row = MakeRef<PowerupConfig>();
    row->id = id;
    // One currency for all rows, so the prices can be compared as they stand.
    row->costType = CurrencyType::Coin;
    row->cost = cost;
    row->sortingOrder = place;
    rows.Add(row);
  }
  const auto ids = [](const List<Ref<PowerupConfig>>& list) {
    List<std::string> names;
    for (const Ref<PowerupConfig>& row : list) names.Add(row->id);
    return names;
  };
  // By place: c is 1, a is 2, b is 3.
  EXPECT_EQ(ids(ShopPanel::ApplyFilter(rows, FilterData{})), (List<std::string>{"c", "a", "b"})) << "Table order";
  FilterData byPrice;
  byPrice.sorting = SortingEnum::cost;
  byPrice.ascending = false;
  // By price, falling: 300, 200, 100.
  EXPECT_EQ(ids(ShopPanel::ApplyFilter(rows, byPrice)), (List<std::string>{"a", "c", "b"})) << "Dearest first";
}

}  // namespace
}  // namespace tide
