/*
 * Drives the reward popup of the hub stage with simulated taps, from the closed draw over the
 * heroes stepping out to the cards and the way back. The fixture is both the running stage and the
 * driver of its screen, so taps and passing time act on one game. Tests hand rewards and a package
 * id to the popup manager, then mostly wait on conditions, because a button shows only once the
 * animation has come that far. The popup shares the draw stage, the panels' still picture and its
 * pooled cells with the rest of the game, so several tests check that these are handed back. The
 * last two look straight at a cell's texts and bar.
 */
#include "game/ui/menus/shop/gacha_reward_popup.h"

#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/hub/draw_animation_stage.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/shop/gacha_result_cell.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

// The hero's id travels as the reward's item id and the count as a CharacterPoint currency.
// Whether the hero is new is set by hand here, not worked out from the save.
GameReward Fragments(const std::string& hero, int count, bool isNew) {
  GameReward reward(Currency{CurrencyType::CharacterPoint, count}, hero);
  reward.isNew = isNew;
  return reward;
}

class DrawRevealTest : public StageTest, public ScreenDriver {
 protected:
  // StageTest is listed first among the bases, so the run is already built when ScreenDriver
  // receives a reference to it.
  DrawRevealTest() : StageTest("recruitIslandScene"), ScreenDriver(static_cast<TestRun&>(*this)) {
    SetTutorialPassed(true);
    RunFrames(3);
  }

  // The package decides how the popup starts: "gem_gacha" waits for a tap, "gems_trade" reveals at
  // once. Calling this while a popup is open gives back the same popup, filled anew.
  Handle<GachaRewardPopup> Open(List<GameReward> rewards, const std::string& package, bool canBuyAgain = true) {
    const Ref<ShopPackageConfig> config = GameConfigManager::Instance()->shopPackageConfig[package];
    // Only notes the id, so tapping for another draw buys nothing here and leaves the rewards as
    // they are.
    const Action<const std::string&> again{this, [this](const std::string& id) { drawnAgain.Add(id); }};
    return PopupManager::Instance()
        ->ShowGachaRewardPopup(std::move(rewards), config, canBuyAgain, again, nullptr)
        .As<GachaRewardPopup>();
  }
  // Lists the rewards in the order the cells show them. Plain currency has an empty item id and
  // goes by its currency's name, so 100 coins read "Coin", while fragments read as their hero.
  static List<std::string> RewardIds(const GachaRewardPopup& popup) {
    List<std::string> ids;
    for (const GameReward& reward : popup.gachaResultCellContainer->rewards()) {
      ids.Add(reward.itemId.empty() ? GetName(reward.currency.currencyType) : reward.itemId);
    }
    return ids;
  }
  // Looks at the whole chain of parents: a button that is active itself but lies in a hidden group
  // does not count as visible.
  static bool Visible(const Handle<Button>& button) { return button->object()->activeInHierarchy(); }

  List<std::string> drawnAgain;
};

TEST_F(DrawRevealTest, ADrawOpensOnATapRevealsNewHeroesFirstAndOffersAnotherDraw) {
  // The miner has a fragment in the save beforehand, in keeping with the false passed for him
  // below.
  PlayerSaveManager::Instance()->AddCharacterFragment("miner", 1);
  const auto popup =
      Open({GameReward({CurrencyType::Coin, 100}), GameReward::OfPowerup("wood_pack", 1), Fragments("miner", 3, false),
            Fragments("scout", 10, true), GameReward({CurrencyType::Coin, 50})},
           "gem_gacha");
  ASSERT_TRUE(popup);
  // Five rewards become four entries, because both coin rewards are merged into one. The scout
  // comes first as the new hero although she was handed in fourth.
  EXPECT_EQ(RewardIds(*popup), (List<std::string>{"scout", "Coin", "miner", "wood_pack"})) << "Grouped and sorted";
  EXPECT_FALSE(Visible(popup->backButton));
  ASSERT_TRUE(AdvanceUntil([&] { return Visible(popup->tapToOpenButton); })) << "After the camera's flight";

  TapOn("TapToOpen");
  // The model's handle is empty until a hero is on the stage, so its mere presence tells that the
  // reveal has begun.
  ASSERT_TRUE(AdvanceUntil([&] { return static_cast<bool>(DrawAnimationStage::Instance()->modelGO()); }, 2))
      << "The new hero steps out";
  // Asks for the cell's own switch. The results as a whole may be hidden during a reveal, and a
  // check through the parents would then pass without saying anything about this cell.
  EXPECT_FALSE(popup->gachaResultCellContainer->cells()[0]->activeSelf()) << "Its cell waits for the reveal";
  ASSERT_TRUE(AdvanceUntil([&] { return Visible(popup->drawButton); }, 30));
  EXPECT_TRUE(Visible(popup->backButton));
  EXPECT_FALSE(Visible(popup->skipButton));
  // The merged coins: 100 + 50.
  EXPECT_TRUE(Shows("150"));
  EXPECT_TRUE(Shows("30")) << "The price of another draw";

  TapOn("Again");
  EXPECT_EQ(drawnAgain, List<std::string>{"gem_gacha"});
}

TEST_F(DrawRevealTest, TheSecondHeroStepsOutFacingTheCameraWithNoCardInFrontOfIt) {
  const auto popup = Open({Fragments("scout", 10, true), Fragments("captain", 10, true)}, "gem_gacha");
  ASSERT_TRUE(AdvanceUntil([&] { return Visible(popup->tapToOpenButton); }));
  TapOn("TapToOpen");
  const DrawAnimationStage& stage = *DrawAnimationStage::Instance();
  const Handle<SceneObject> results = popup->gachaResultCellContainer->object();
  // Both parts are needed, since a model can exist and still be switched off.
  const auto heroOnStage = [&] { return stage.modelGO() && stage.modelGO()->activeInHierarchy(); };
  ASSERT_TRUE(AdvanceUntil(heroOnStage, 5));
  // This wait parts the two heroes. Without it the next wait for a hero on stage could be met at
  // once by the first one, still standing there.
  ASSERT_TRUE(AdvanceUntil([&] { return popup->gachaResultCellContainer->cells()[0]->activeInHierarchy(); }, 10))
      << "The first hero's card";
  ASSERT_TRUE(AdvanceUntil(heroOnStage, 10)) << "The second hero";
  EXPECT_FALSE(results->activeInHierarchy()) << "The first card does not stand in front of the second hero";
  // Height is dropped before normalizing, so a camera placed above the hero does not spoil the
  // comparison. A dot product over 0.9 allows roughly 25 degrees of turn to either side.
  const Vec3 toCamera = (stage.gachaCam->position() - stage.modelGO()->position()).WithY(0).normalized();
  EXPECT_GT(Dot(stage.modelGO()->forward(), toCamera), 0.9f);
  EXPECT_TRUE(popup->drawCharNameText->enabled());

  ASSERT_TRUE(AdvanceUntil([&] { return Visible(popup->skipButton); }, 10));
  // Skipping while the second hero is out has to undo the reveal's state: the results come back on
  // and the name goes off.
  TapOn("Skip");
  EXPECT_TRUE(results->activeInHierarchy());
  EXPECT_FALSE(popup->drawCharNameText->enabled()) << "No name over the cards";
}

// The panel manager owns the picture and the popup only switches it: off while the draw stage has
// to be seen, on again for the results. Left off, the open shop would lie over the live hub.
TEST_F(DrawRevealTest, TheStillPictureOfTheShopGivesWayToTheDrawStageAndComesBackForTheResults) {
  UIPanelManager& panels = *UIPanelManager::Instance();
  ASSERT_TRUE(panels.ShowPanel("ShopPanel"));
  RunFrames(2);
  const Handle<RawImage> still = panels.captureBGRawImage;
  ASSERT_TRUE(still && still->enabled()) << "The shop lies over a still picture of the hub";

  const auto popup = Open({Fragments("scout", 10, true)}, "gem_gacha");
  ASSERT_TRUE(AdvanceUntil([&] { return Visible(popup->tapToOpenButton); }));
  EXPECT_FALSE(still->enabled()) << "The pod is seen, not the picture over it";
  TapOn("TapToOpen");
  ASSERT_TRUE(AdvanceUntil([&] { return static_cast<bool>(DrawAnimationStage::Instance()->modelGO()); }, 2));
  EXPECT_FALSE(still->enabled()) << "The new hero is seen";
  ASSERT_TRUE(AdvanceUntil([&] { return Visible(popup->backButton); }, 30));
  EXPECT_TRUE(still->enabled()) << "The results lie over the picture again";

  // Closing the popup must not take the picture along, because the shop behind it still needs it.
  TapOn("Back");
  RunFrames(2);
  EXPECT_TRUE(still->enabled()) << "The shop is still open";
}

TEST_F(DrawRevealTest, SkippingShowsEverythingAndPlaysNoMoreHeroes) {
  const auto popup =
      Open({Fragments("scout", 10, true), Fragments("captain", 10, true), GameReward({CurrencyType::Gem, 5})},
           "gem_gacha", false);
  ASSERT_TRUE(AdvanceUntil([&] { return Visible(popup->tapToOpenButton); }));
  TapOn("TapToOpen");
  ASSERT_TRUE(AdvanceUntil([&] { return Visible(popup->skipButton); }, 5));
  TapOn("Skip");
  // Skipping turns on the cells of heroes that never had their turn, too.
  for (const Handle<SceneObject>& cell : popup->gachaResultCellContainer->cells()) EXPECT_TRUE(cell->activeSelf());
  EXPECT_TRUE(Visible(popup->backButton));
  EXPECT_FALSE(Visible(popup->drawButton)) << "It cannot be bought again";
  // Leaves time for a reveal still waiting in the queue to start. The stage must stay empty all
  // the same.
  Advance(8);
  EXPECT_FALSE(DrawAnimationStage::Instance()->modelGO());

  TapOn("Back");
  EXPECT_FALSE(PopupManager::Instance()->CurrentPopup());
  const Handle<UIPanel> front = UIPanelManager::Instance()->GetLastPanel();
  EXPECT_TRUE(front && front->IsActive()) << "The screens come back";
}

TEST_F(DrawRevealTest, DrawingAgainRevealsTheNewRewardsInTheOpenPopup) {
  // This package needs no tap, so the first round reaches its results unaided and the popup is
  // left in its finished state.
  const auto popup = Open({GameReward({CurrencyType::Gem, 5})}, "gems_trade");
  ASSERT_TRUE(AdvanceUntil([&] { return Visible(popup->backButton); }, 5));

  // The purchase of another draw refills the popup that is still open.
  const auto again = Open({GameReward({CurrencyType::Coin, 70})}, "gem_gacha");
  // One and the same popup, so whatever the first round left behind, such as the visible back
  // button, has to be reset before the tap is asked for again.
  ASSERT_EQ(again, popup);
  ASSERT_TRUE(AdvanceUntil([&] { return Visible(popup->tapToOpenButton); }, 5)) << "A draw opens on a tap again";
  TapOn("TapToOpen");
  ASSERT_TRUE(AdvanceUntil([&] { return Visible(popup->backButton); }, 5));
  EXPECT_TRUE(Visible(popup->drawButton));
  EXPECT_TRUE(popup->gachaResultCellContainer->cells()[0]->activeSelf()) << "The new reward is shown";
}

TEST_F(DrawRevealTest, APackageThatIsNoDrawRevealsAtOnce) {
  const auto popup = Open({GameReward({CurrencyType::Gem, 5})}, "gems_trade");
  // Lets the opening run out first, as a tap button that is merely late would otherwise go
  // unnoticed.
  Settle();
  EXPECT_FALSE(Visible(popup->tapToOpenButton));
  ASSERT_TRUE(AdvanceUntil([&] { return Visible(popup->backButton); }, 5));
  const GachaResultCell& cell = *popup->gachaResultCellContainer->GetCell<GachaResultCell>(0);
  EXPECT_EQ(cell.iconSwitch->CurrentIndex(), 1);
  EXPECT_EQ(cell.bottomText->text(), "Gems");
}

TEST_F(DrawRevealTest, AnOwnedHerosFragmentsCountUpAfterTheReveal) {
  const auto popup = Open({Fragments("scout", 2, false)}, "gems_trade");
  GachaResultCell& cell = *popup->gachaResultCellContainer->GetCell<GachaResultCell>(0);
  // Two fragments are added to three, out of ten needed. The text starts at the old count, 3/10,
  // with "+2" beside it, still reads 3/10 after 0.4 and has reached 5/10 after 0.8, where the bar
  // stands at 5 / 10 = 0.5.
  cell.SetFragAddAnimation(2, 3, 10);
  EXPECT_EQ(cell.fragValueText->text(), "3/10");
  EXPECT_EQ(cell.fragAddValueText->text(), "+2");
  cell.PlayFragAnimation(nullptr);
  Advance(0.4);
  EXPECT_EQ(cell.fragValueText->text(), "3/10");
  Advance(0.4);
  EXPECT_EQ(cell.fragValueText->text(), "5/10");
  EXPECT_FLOAT_EQ(cell.fragFillImage->fillAmount(), 0.5f);

  // With a target of zero there is no fraction to work out, and the bar is simply full.
  cell.SetFragAddAnimation(2, 3, 0);
  EXPECT_FLOAT_EQ(cell.fragFillImage->fillAmount(), 1) << "Nothing more to gather";
}

TEST_F(DrawRevealTest, ANewHeroIsMarkedNewWithoutABar) {
  const auto popup = Open({Fragments("scout", 10, true)}, "gems_trade");
  const GachaResultCell& cell = *popup->gachaResultCellContainer->GetCell<GachaResultCell>(0);
  EXPECT_EQ(cell.rarity, "rare");
  // The cell's rarity is worked into the headline, so the two have to agree.
  EXPECT_EQ(cell.topText->text(), "New rare!");
  EXPECT_TRUE(cell.newFlagGO->activeSelf());
  EXPECT_FALSE(cell.fragmentGroup->activeSelf());
}

}  // namespace
}  // namespace tide
