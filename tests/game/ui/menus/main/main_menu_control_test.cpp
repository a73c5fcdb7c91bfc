#include "game/ui/menus/main/main_menu_control.h"

#include "game/persistence/player_save_manager.h"
#include "game/services/ads/mediation_api.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/menus/main/game_mode_panel.h"
#include "game/ui/menus/main/main_option_panel.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using enum MainMenuOptionEnum;
using testing::ElementsAre;

/// The real hub, with its menus.
class MainMenuTest : public StageTest, public ScreenDriver {
 protected:
  MainMenuTest() : StageTest("recruitIslandScene"), ScreenDriver(static_cast<TestRun&>(*this)) {
    // The menu waits for the ad layer, which is ready only now.
    EXPECT_FALSE(panels().IsPanelShowing<MainOptionPanel>());
    MediationAPI::Initialize();
    Settle();
    menu().ModeChanged.Add(this, [this] { modes.Add(menu().CurrentMode()); });
    options().OnResponded.Add(
        this, [this](UIPanel&, const UIEventArgs& args) { responses.Add(args.As<MainOptionEventArgs>().option); });
  }

  static MainMenuControl& menu() { return *MainMenuControl::Instance(); }
  static UIPanelManager& panels() { return *UIPanelManager::Instance(); }
  static MainOptionPanel& options() { return *panels().GetPanel<MainOptionPanel>(); }

  List<MainMenuOptionEnum> modes;
  List<MainMenuOptionEnum> responses;
};

TEST_F(MainMenuTest, TheHubOpensOnTheMainViewWithTheCurrencyBarInFront) {
  EXPECT_EQ(menu().CurrentMode(), MainMenu);
  EXPECT_TRUE(panels().IsPanelShowing<MainOptionPanel>());
  EXPECT_GT(panels().GetPanel("CurrencyInfoPanel")->object()->siblingIndex(), options().object()->siblingIndex());
  EXPECT_TRUE(Shows("Set sail"));
  EXPECT_FALSE(options().stageSelectContent->activeSelf());
}

TEST_F(MainMenuTest, EveryAssignmentRaisesTheChangeAndDrawsKeepTheModeBefore) {
  menu().SetCurrentMode(Story);
  menu().SetCurrentMode(Story);
  EXPECT_EQ(menu().lastMode(), Story);
  menu().StartGachaMode();
  EXPECT_EQ(menu().CurrentMode(), Gacha);
  EXPECT_EQ(menu().lastMode(), Story);
  menu().EndGachaMode();
  EXPECT_EQ(menu().CurrentMode(), Shop);
  EXPECT_EQ(menu().lastMode(), Story);
  EXPECT_THAT(modes, ElementsAre(Story, Story, Gacha, Shop));
}

TEST_F(MainMenuTest, TheModeChooserTakesTheBackKeyAndEachShowingBindsOnce) {
  TapOn("Play");
  EXPECT_TRUE(options().stageSelectContent->activeSelf());
  EXPECT_FALSE(options().mainMenu->activeSelf());
  PressBack();
  EXPECT_FALSE(options().stageSelectContent->activeSelf());
  EXPECT_TRUE(options().mainMenu->activeSelf());
  EXPECT_FALSE(options().HandleBackButton()) << "The main view leaves the key to the next handler";

  for (int i = 0; i < 3; i++) {
    panels().HidePanel<MainOptionPanel>();
    panels().ShowPanel<MainOptionPanel>();
  }
  Settle();
  TapOn("Mail");
  EXPECT_THAT(responses, ElementsAre(Mail));
  EXPECT_EQ(menu().CurrentMode(), Mail);
}

TEST_F(MainMenuTest, AStageLeftUnfinishedIsOfferedBeforeItsMode) {
  PlayerSaveManager::Instance()->playerSave()->lastPlayingStageIdsByCategory[StageCategory::Story] = "Stage003";
  TapOn("Play");
  TapOn("Story");
  EXPECT_TRUE(responses.empty());
  EXPECT_TRUE(Shows("You left 3 Gull Cove unfinished. Carry on there?"));
  TapText("Start anew");
  EXPECT_THAT(responses, ElementsAre(Story));
  EXPECT_TRUE(PlayerSaveManager::Instance()->playerSave()->lastPlayingStageIdsByCategory.empty());

  PressBack();  // leaves the story map
  options().HideGameMode();
  TapOn("Play");
  TapOn("Events");
  EXPECT_THAT(responses, ElementsAre(Story, MainMenuOptionEnum::Event)) << "No stage of that category waits";
}

TEST(GameModePanelText, CountsDownInHoursBelowADayAndInDaysFromOne) {
  const struct {
    TimeSpan left;
    const char* shown;
  } cases[] = {
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), "23:59:59"},
      {TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(5), "01d:02:05"},
      {TimeSpan::FromSeconds(-3), "00:00:00"},
  };
  for (const auto& each : cases) EXPECT_EQ(GameModePanel::UpdateTimeLeftText(each.left), each.shown);
}

}  // namespace
}  // namespace tide
