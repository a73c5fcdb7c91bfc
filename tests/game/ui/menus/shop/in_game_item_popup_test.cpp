/*
 * Plays the popup through which a supply is sent during a running stage, from the choice of a
 * receiver to the message that closes it. Each test opens the shop, picks a supply and taps a
 * receiver by its place in the row, where heroes come first and the camp last. What is left in the
 * save, supplies and coins, then tells whether anything was really sent or paid.
 */
#include "game/ui/menus/shop/in_game_item_popup.h"

#include "engine/ui/text/text.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_button_cell.h"
#include "game/ui/menus/shop/shop_panel.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

/// The stage's own shop, where owned supplies go to one of two heroes or to the camp.
class InStageShopTest : public StageTest, public ScreenDriver {
 protected:
  InStageShopTest() : StageTest("squad_stage"), ScreenDriver(static_cast<TestRun&>(*this)) {
    SetTutorialPassed(true);
    SpawnEntity<Unit>("scout", {-3, 0, 0}, 0);
    SpawnEntity<Unit>("miner", {0, 0, 0}, 0);
    RunFrames(3);
  }

  static PlayerSaveManager& profile() { return *PlayerSaveManager::Instance(); }
  // Looked up anew on each call, so no test holds on to a popup that has closed. It must be open,
  // since the result is used unchecked.
  static InGameItemPopup& popup() { return *PopupManager::Instance()->FindActivePopup<InGameItemPopup>(); }
  static bool SendOn() { return popup().popupButtonCellContainer->CellInteractable(); }
  // Counts active cells only: after sending, the cells of those not chosen may stay in the
  // container, switched off.
  static int Receivers() {
    return popup()
        .characterOptionContainer->cells()
        .Where([](const Handle<SceneObject>& cell) { return cell->activeSelf(); })
        .count();
  }
  void OpenOwned(const std::string& powerup) {
    // Two are owned, so that sending one leaves one to be counted.
    profile().BuyPowerup(powerup, 2, false);
    UIPanelManager::Instance()->ShowPanel<ShopPanel>();
    Settle();
    TapOn("PurchasedTab");
    TapOn(powerup);
    TapOn("Buy");
  }
};

TEST_F(InStageShopTest, AnOwnedSupplyGoesToTheChosenHero) {
  // Read from the game rather than written down, so the number of receivers follows whoever is in
  // the squad.
  const int heroes = CharacterControlManager::Instance()->survivalCharacters.count();
  ASSERT_GT(heroes, 0);
  OpenOwned("healing_draught_pack");
  EXPECT_EQ(Receivers(), heroes + 1) << "The heroes, then the camp";
  EXPECT_FALSE(SendOn()) << "Until someone is chosen";

  TapOn("Receiver_0");
  EXPECT_TRUE(SendOn());
  TapText("Send");
  EXPECT_EQ(profile().GetPowerupQty("healing_draught_pack"), 1);
  EXPECT_EQ(Receivers(), 1) << "Only the receiver stays";
  EXPECT_TRUE(Shows("It is on its way."));
  TapText("OK");
  EXPECT_FALSE(PopupManager::Instance()->CurrentPopup());
}

TEST_F(InStageShopTest, AFallenHeroIsRefusedWithTheReason) {
  // The handle is taken before the blow, so the unit can still be asked afterwards whether it
  // died.
  const Handle<Unit> hero = CharacterControlManager::Instance()->survivalCharacters[0];
  Hit(hero, 1e6f);
  Advance(1);
  ASSERT_TRUE(hero->isDead());
  OpenOwned("healing_draught_pack");
  TapOn("Receiver_0");
  EXPECT_FALSE(SendOn());
  EXPECT_EQ(popup().messageText->text(), "Who gets it?\n<color=red>This hero is down.</color>");
  // Choice and permission are kept apart: the fallen hero stays selected while the button is off.
  // Choosing a living one clears the red line and turns the button on.
  EXPECT_EQ(popup().SelectedEntityIndex(), 0) << "Remembered, but not sent to";

  TapOn("Receiver_1");
  EXPECT_TRUE(SendOn());
  EXPECT_EQ(popup().messageText->text(), "Who gets it?");
}

TEST_F(InStageShopTest, ABundleOpensForTheCampAndClosesAgainForAHero) {
  OpenOwned("wood_pack");
  // The camp stands last, so its index is one less than the count: with two heroes there are three
  // receivers, and the camp is number 2.
  const int camp = Receivers() - 1;
  TapOn(fmt::format("Receiver_{}", camp));
  EXPECT_TRUE(SendOn());
  EXPECT_THAT(popup().messageText->text(), testing::HasSubstr("the bundle opens into"));
  EXPECT_EQ(popup().itemCellContainer->valueTexts, List<std::string>{"20"});

  // Going back to a hero has to undo the opened contents: a single cell again, and the amount of
  // 20 gone from it.
  TapOn("Receiver_0");
  EXPECT_EQ(popup().itemCellContainer->numberOfCell, 1);
  EXPECT_EQ(popup().itemCellContainer->valueTexts, List<std::string>{""}) << "The bundle itself again";
}

TEST_F(InStageShopTest, BuyingInAStageSendsAtOnceOrIsRefusedWhenShort) {
  // Short of the price of 120, so the purchase is refused and the 100 coins stay.
  profile().SetCoin(100);
  UIPanelManager::Instance()->ShowPanel<ShopPanel>();
  Settle();
  TapOn("ItemTab");
  TapOn("healing_draught_pack");
  TapOn("Buy");
  TapOn("Receiver_0");
  TapText("120");
  Settle();
  EXPECT_FALSE(PopupManager::Instance()->FindActivePopup<InGameItemPopup>()) << "Put away before the refusal";
  EXPECT_TRUE(Shows("You need more \u2001 coins for this."));
  EXPECT_EQ(profile().Coin(), 100);
  // The refusal has to be gone before the shop's button can be tapped again. The supply is still
  // chosen there, so the second round starts right at that button.
  PopupManager::Instance()->HideAllPopup();
  Settle();

  profile().SetCoin(500);
  TapOn("Buy");
  TapOn("Receiver_0");
  TapText("120");
  // 500 - 120. The supply never shows up among the owned ones, because it goes straight to the
  // receiver.
  EXPECT_EQ(profile().Coin(), 380);
  EXPECT_EQ(profile().GetPowerupQty("healing_draught_pack"), 0) << "Bought and used at once";
  EXPECT_EQ(Receivers(), 1);
  EXPECT_TRUE(Shows("Bought and sent on its way."));
  TapText("OK");
  EXPECT_FALSE(PopupManager::Instance()->CurrentPopup());
}

}  // namespace
}  // namespace tide
