/*
 * Checks the currency bar: how its numbers count towards a new balance, how stamina shows its
 * countdown, which groups are visible for the panel on top, and what the plus buttons ask for. The
 * tests change balances through the save manager and then step time, since a change to coins or
 * gems is played out over about a second. The fixture stores the currencies requested through
 * OnResponded in asked, in the order they arrive.
 */
#include "game/ui/menus/shop/currency_info_panel.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/core/timing/device_time_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "support/screen_test.h"

namespace tide {
namespace {

class CurrencyBarTest : public ScreenTest {
 protected:
  CurrencyBarTest() : ScreenTest("ui/shop_screen") {
    SetTutorialPassed(true);
    panels().ShowPanel<CurrencyInfoPanel>();
    bar().OnResponded.Add(
        this, [this](UIPanel&, const UIEventArgs& args) { asked.Add(args.As<CurrencyInfoEventArgs>().currencyToAdd); });
    // Outlasts a count of about one second, so a test does not start in the middle of one left
    // from opening.
    Advance(1.1);
  }

  static UIPanelManager& panels() { return *UIPanelManager::Instance(); }
  static CurrencyInfoPanel& bar() { return *panels().GetPanel<CurrencyInfoPanel>(); }
  static PlayerSaveManager& profile() { return *PlayerSaveManager::Instance(); }
  // Returns the raw text, colour tags included, which is how the tests tell a drop from a rise.
  static std::string TextOf(const Handle<OptionCell>& cell) { return cell->valueText->text(); }
  static bool Visible(const Handle<OptionCell>& cell) { return cell->object()->activeInHierarchy(); }

  List<CurrencyType> asked;
};

TEST_F(CurrencyBarTest, ARiseCountsUpWithPulsesAndADropCountsDownInTheWarningColour) {
  profile().SetCoin(100);
  Advance(1.1);
  ASSERT_EQ(TextOf(bar().coinCell), "100");

  profile().SetCoin(250);
  Advance(0.5);
  // A steady count from 100 to 250 would be near 175 here; the wide bounds leave room for frame
  // steps. stoi works because a rise has no colour tag in front.
  const int halfway = std::stoi(TextOf(bar().coinCell));
  EXPECT_GT(halfway, 140);
  EXPECT_LT(halfway, 210);
  EXPECT_NE(bar().coinCell->iconImage->object()->localScale(), Vec3::one) << "The icon pulses";
  Advance(0.6);
  EXPECT_EQ(TextOf(bar().coinCell), "250");
  EXPECT_EQ(bar().coinCell->iconImage->object()->localScale(), Vec3::one);

  profile().SetCoin(100);
  Advance(0.5);
  // A drop is wrapped in a colour tag while it runs, and the tag is gone once the count ends.
  EXPECT_THAT(TextOf(bar().coinCell), testing::MatchesRegex("<color=#[0-9A-F]{6}>1[0-9][0-9]</color>"));
  Advance(0.6);
  EXPECT_EQ(TextOf(bar().coinCell), "100");
}

TEST_F(CurrencyBarTest, ASecondChangeEndsTheFirstAndCountsFromItsOwnStart) {
  profile().SetGem(10);
  Advance(1.1);
  profile().SetGem(50);
  Advance(0.3);
  // At 0.3 s the shown number is still on its way from 10 to 50. The new count starts at the real
  // former balance, 50, so two frames later it reads forty-something, not a value near the
  // interrupted one.
  profile().SetGem(20);
  RunFrames(2);
  EXPECT_THAT(TextOf(bar().gemCell), testing::StartsWith("<color=#")) << "Down from 50";
  EXPECT_THAT(TextOf(bar().gemCell), testing::HasSubstr(">4"));
  Advance(1.1);
  EXPECT_EQ(TextOf(bar().gemCell), "20");
  EXPECT_EQ(TextOf(bar().charExpCell), std::to_string(profile().CharacterExp()));
  // Character experience has no count, so the text is read without advancing time.
  profile().SetCharacterExp(77);
  EXPECT_EQ(TextOf(bar().charExpCell), "77") << "At once";
}

TEST_F(CurrencyBarTest, StaminaShowsItsCountdownUntilFull) {
  const GeneralConfig& settings = *GameConfigManager::Instance()->generalConfig();
  const int max = settings.defaultMaxStamina;
  // Keeps the recovery time set below in the past: the time left is 250.5 s, which must be shorter
  // than one whole recovery period.
  ASSERT_GT(settings.staminaRecovery, 250);
  profile().SetStamina(max - 1);
  // 250 s to the next point.
  profile().playerSave()->staminaLastRecoverTime =
      DeviceTimeManager::Instance()->deviceTimeUnsync() - settings.staminaRecovery + 250.5;
  // 250.5 less 1.2 leaves 249.3 s, shown as 04:09. The extra half second keeps the reading away
  // from a change of second, where a late frame could alter it.
  Advance(1.2);
  EXPECT_EQ(TextOf(bar().staminaCell), fmt::format("{}/{}(04:09)", max - 1, max));
  Advance(1);
  EXPECT_EQ(TextOf(bar().staminaCell), fmt::format("{}/{}(04:08)", max - 1, max));

  profile().SetStamina(max);
  Advance(1.2);
  EXPECT_EQ(TextOf(bar().staminaCell), fmt::format("{}/{}", max, max));
}

TEST_F(CurrencyBarTest, GroupsFollowTheNewestPanel) {
  const auto shows = [] {
    return List<bool>{Visible(bar().staminaCell), Visible(bar().coinCell), Visible(bar().gemCell),
                      Visible(bar().limitBreakTokenCell), Visible(bar().charExpCell)};
  };
  EXPECT_EQ(shows(), (List<bool>{true, true, true, false, false}));

  // The shown panel's own display type takes over: stamina and gems go, limit break tokens and
  // character experience come in, coins stay.
  panels().ShowPanel("UIPanel");
  EXPECT_EQ(shows(), (List<bool>{false, true, false, true, true}));
  panels().HidePanel("UIPanel");
  EXPECT_EQ(shows(), (List<bool>{true, true, true, false, false})) << "Back to the bar's own type";

  bar().HandleDisplayType(CurrencyInfoPanelDisplayType::All);
  // None means the panel has no wish of its own, not that the bar is emptied: the five groups set
  // by All stay visible.
  panels().GetPanel("UIPanel")->currencyInfoPaneDisplayType = CurrencyInfoPanelDisplayType::None;
  panels().ShowPanel("UIPanel");
  EXPECT_EQ(shows(), (List<bool>{true, true, true, true, true}));
}

TEST_F(CurrencyBarTest, PlusButtonsAskForMoreUnlessAMessageIsOpen) {
  TapOn("Stamina/Plus");
  TapOn("Gem/Plus");
  TapOn("Coin/Plus");
  EXPECT_EQ(asked, (List<CurrencyType>{CurrencyType::Stamina, CurrencyType::Gem, CurrencyType::Coin}));

  const auto message = PopupManager::Instance()->ShowMessagePopup("shop", "");
  // Even when the bar is raised above the message, its plus buttons have to stay disabled until
  // the message is hidden.
  panels().MoveToTop<CurrencyInfoPanel>();
  Settle();
  EXPECT_EQ(bar().coinCell->disableSwitches[0]->CurrentIndex(), 0) << "Greyed out";
  PopupManager::Instance()->HidePopup(message);
  Settle();
  EXPECT_EQ(bar().coinCell->disableSwitches[0]->CurrentIndex(), 1);
}

}  // namespace
}  // namespace tide
