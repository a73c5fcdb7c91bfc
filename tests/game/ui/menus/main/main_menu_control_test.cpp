/*
 * Drives the real hub scene and checks where its buttons, popups and entry offers lead, and what
 * they leave in the saved profile. The base fixture prepares the profile first and then starts the
 * ad layer, which lets the menu open; derived fixtures change what is due at that moment or make a
 * save fail. Tests act by tapping objects and texts, or call the menu's handlers directly where a
 * button would be in the way. Results are read from the recorded mode changes and option
 * responses, from the panel and popup managers, and from the profile. The last tests need no hub
 * and check reward icons and the countdown text.
 */
#include "game/ui/menus/main/main_menu_control.h"

#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"
#include "game/core/timing/device_time_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/missions/daily_mission_milestone_reward_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/daily_mission_manager.h"
#include "game/meta/events/event_game_mode_manager.h"
#include "game/meta/events/game_mode_manager.h"
#include "game/meta/game_event_data.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_progress_data.h"
#include "game/persistence/stage_save_manager.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/services/ads/mediation_api.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/ui/framework/controls/interface_sounds.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/effect_switches.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/tweens/ui_button_tweener.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/characters/character_ui_event_args.h"
#include "game/ui/menus/characters/selected_character_panel.h"
#include "game/ui/menus/main/game_mode_panel.h"
#include "game/ui/menus/main/main_option_panel.h"
#include "game/ui/menus/missions/daily_mission_cells.h"
#include "game/ui/menus/missions/daily_mission_popup.h"
#include "game/ui/menus/rewards/daily_reward_cell.h"
#include "game/ui/menus/rewards/daily_reward_panel.h"
#include "game/ui/menus/settings/settings_popup.h"
#include "game/ui/menus/shop/featured_package_cell.h"
#include "game/ui/menus/shop/featured_package_popup.h"
#include "game/ui/menus/shop/gacha_reward_popup.h"
#include "game/ui/menus/stages/stage_info_panel.h"
#include "game/ui/menus/stages/stage_select_event_args.h"
#include "game/ui/menus/stages/stage_select_panel.h"
#include "game/ui/menus/widgets/camera_movement_control.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using enum MainMenuOptionEnum;
using testing::Contains;
using testing::ElementsAre;

/// The real hub, with its menus.
class MainMenuTest : public StageTest, public ScreenDriver {
 protected:
  /// Past the tutorial, the menu offers what is due; the featured packages have been seen today.
  explicit MainMenuTest(bool tutorialPassed = false, bool featuredSeen = true)
      : StageTest("recruitIslandScene"), ScreenDriver(static_cast<TestRun&>(*this)) {
    // The menu decides what to offer when it opens, so the tutorial flag and the time of the
    // featured popup have to be set before the ad layer is initialized below.
    SetTutorialPassed(tutorialPassed);
    if (featuredSeen) {
      PlayerSaveManager::Instance()->SetFeaturePackagePopupTime(
          DeviceTimeManager::Instance()->QueryDeviceTimeInSecond());
    }
    // The menu waits for the ad layer, which is ready only now.
    EXPECT_FALSE(panels().IsPanelShowing<MainOptionPanel>());
    MediationAPI::Initialize();
    Settle();
    // The listeners are added after the opening has settled, so both lists hold what happens from
    // here on. A mode entered while the menu opened, such as the daily gifts, is not in them.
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
  // A later sibling is drawn over an earlier one, so the higher index is what puts the currency
  // bar in front.
  EXPECT_GT(panels().GetPanel("CurrencyInfoPanel")->object()->siblingIndex(), options().object()->siblingIndex());
  EXPECT_TRUE(Shows("Set sail"));
  EXPECT_FALSE(options().stageSelectContent->activeSelf());
}

TEST_F(MainMenuTest, ARenewedScheduleRedrawsOnlyTheModesOnScreenAndTheMenuComesBackAfterAnyModePanel) {
  // Both schedules are renewed while the main view is up. A redraw that showed the list without
  // asking whether it was on screen would cover the menu here.
  GameModeManager::Instance()->PickWholeWeekDailyEventStages();
  EventGameModeManager::Instance()->PickTimedEventGameMode();
  Settle();
  EXPECT_FALSE(panels().IsPanelShowing<GameModePanel>()) << "a hidden list stays hidden";
  EXPECT_TRUE(panels().IsPanelShowing<MainOptionPanel>());
  EXPECT_TRUE(Shows("Set sail"));

  menu().SwitchOption(MainMenuOptionEnum::Event);
  Settle();
  // The same renewal now finds the list on screen: it has to stay there, and the main options must
  // not come back because of it.
  GameModeManager::Instance()->PickWholeWeekDailyEventStages();
  Settle();
  EXPECT_TRUE(panels().IsPanelShowing<GameModePanel>()) << "the list on screen is redrawn";
  EXPECT_FALSE(panels().IsPanelShowing<MainOptionPanel>());

  // A mode switch closes the list without its close event; the menu still comes back beneath the gift.
  menu().SwitchOption(DailyReward);
  Settle();
  EXPECT_TRUE(panels().IsPanelShowing<DailyRewardPanel>());
  EXPECT_TRUE(panels().IsPanelShowing<MainOptionPanel>());
}

// Setting Story twice records it twice, so a listener cannot take the event as proof that the mode
// differs. Ending the draw leads to Shop, and lastMode stays Story through both steps instead of
// becoming Gacha.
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
  // The return value tells whether the key was used. With the chooser closed there is nothing left
  // to close here, so the answer is false.
  EXPECT_FALSE(options().HandleBackButton()) << "The main view leaves the key to the next handler";

  // If each showing added its listeners again without dropping the old ones, the single tap on
  // "Missions" would be recorded several times.
  for (int i = 0; i < 3; i++) {
    panels().HidePanel<MainOptionPanel>();
    panels().ShowPanel<MainOptionPanel>();
  }
  Settle();
  TapOn("Missions");
  EXPECT_THAT(responses, ElementsAre(DailyMission));
  EXPECT_EQ(menu().CurrentMode(), DailyMission);
}

TEST_F(MainMenuTest, AStageLeftUnfinishedIsOfferedBeforeItsMode) {
  // The unfinished stage is kept per category. Here it is noted for Story alone, which is why
  // Events further down opens without a question.
  PlayerSaveManager::Instance()->playerSave()->lastPlayingStageIdsByCategory[StageCategory::Story] = "Stage003";
  TapOn("Play");
  TapOn("Story");
  EXPECT_TRUE(responses.empty());
  EXPECT_TRUE(Shows("Left unfinished: 3 Gull Cove. Carry on there?"));
  TapText("Start anew");
  EXPECT_THAT(responses, ElementsAre(Story));
  // Starting anew drops the remembered stage as well as opening the mode, so the question is not
  // asked again for it.
  EXPECT_TRUE(PlayerSaveManager::Instance()->playerSave()->lastPlayingStageIdsByCategory.empty());

  PressBack();  // leaves the story map
  options().HideGameMode();
  TapOn("Play");
  TapOn("Events");
  EXPECT_THAT(responses, ElementsAre(Story, MainMenuOptionEnum::Event)) << "No stage of that category waits";
}

TEST_F(MainMenuTest, OnAFullDiskStartingAnewStillOpensTheModeAndTheFilesKeepTheStage) {
  // The profile is saved with the unfinished stage before the faults begin. The file on disk
  // therefore names the stage, and the failed save later can be told apart from a successful one.
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  profile.playerSave()->lastPlayingStageId = "Stage003";
  profile.playerSave()->lastPlayingStageIdsByCategory[StageCategory::Story] = "Stage003";
  profile.Save();
  const std::string savePoint =
      SaveFileHandlerBase::saveFilePath() + StageSaveManager::GetSaveFileName("Stage003", SavePoint::kRunning);
  // The content is a plain marker: the test asks whether the save point survives, and does not
  // load it.
  Files::Write(savePoint, "the stage");

  // Deleting still works on a full disk; every new file fails.
  Files::SetFaultInjector([](const std::string& path) { return path.find(".tmp.") != std::string::npos; });
  TapOn("Play");
  TapOn("Story");
  TapText("Start anew");
  Files::SetFaultInjector(nullptr);
  // The errors are expected. Finding at least one proves that a save was tried and refused,
  // without which the checks below would show nothing.
  EXPECT_GT(TakeErrors("Cannot"), 0);
  EXPECT_THAT(responses, ElementsAre(Story)) << "the story map opens";
  // The notice about the failed save appears with the next frames, not within the tap.
  RunFrames();
  EXPECT_TRUE(Shows("Saving fails")) << "the player is told, once";
  // The profile on the disk still names the stage, so its save point stays to carry on with.
  const Ref<PlayerSaveData> saved =
      SaveFileHandler<PlayerSaveData>().ReadSaveFile(PlayerSaveManager::GetSaveFileName());
  EXPECT_EQ(saved->lastPlayingStageIdsByCategory.Get(StageCategory::Story), "Stage003");
  EXPECT_EQ(Files::Read(savePoint), "the stage");
}

/// The question whether to carry on an unfinished voyage is open when a save fails behind it.
class SaveFailsUnderAQuestionTest : public MainMenuTest {
 protected:
  SaveFailsUnderAQuestionTest() {
    PlayerSaveManager& profile = *PlayerSaveManager::Instance();
    profile.playerSave()->lastPlayingStageId = "Stage003";
    profile.playerSave()->lastPlayingStageIdsByCategory[StageCategory::Story] = "Stage003";
    profile.Save();
    Files::Write(
        SaveFileHandlerBase::saveFilePath() + StageSaveManager::GetSaveFileName("Stage003", SavePoint::kRunning),
        "the stage");
    // The same two taps as a player's bring up the question, and the fixture leaves it open for
    // the tests to answer.
    TapOn("Play");
    TapOn("Story");
    EXPECT_TRUE(Shows("Voyage in progress"));

    // The player leaves the game for a while with the question open, and the profile cannot be written then.
    Files::SetFaultInjector([](const std::string& path) { return path.find(".tmp.") != std::string::npos; });
    // Going into the pause makes the game save the profile, and the injector makes that save fail.
    // The faults end before the frames run, so the notice appears when the disk is working again.
    Runtime::Current().SetPaused(true);
    Runtime::Current().SetPaused(false);
    Files::SetFaultInjector(nullptr);
    EXPECT_GT(TakeErrors("Cannot"), 0);
    RunFrames();
  }

  /// The notice stands in front of the question, which keeps its answers once the notice is closed.
  void CloseTheNoticeAndAnswer(const std::function<void()>& close) {
    ASSERT_TRUE(Shows("Saving fails"));
    ASSERT_TRUE(Shows("Voyage in progress")) << "the question is still there";
    close();
    // Thirty frames give the notice time to close before its text is looked for.
    RunFrames(30);
    EXPECT_FALSE(Shows("Saving fails"));
    EXPECT_TRUE(Shows("Voyage in progress"));
    // Seeing the question is not enough: its callbacks might have been lost when the notice opened
    // or closed. Answering it and receiving Story shows that they are still attached.
    TapText("Start anew");
    EXPECT_THAT(responses, ElementsAre(Story)) << "the question's answers still work";
  }
};

TEST_F(SaveFailsUnderAQuestionTest, TheNoticesCloseButtonLeavesTheQuestionAsItWas) {
  CloseTheNoticeAndAnswer([this] { TapOn("CloseButton"); });
}

// The back key has to reach the front popup alone. If one press closed both, the question would be
// missing in the check after the close.
TEST_F(SaveFailsUnderAQuestionTest, TheBackKeyClosesTheNoticeFirstAndLeavesTheQuestionAsItWas) {
  CloseTheNoticeAndAnswer([this] { PressBack(); });
}

// With the tutorial passed and the featured packages already seen today, the daily gift is the
// first thing the menu offers on opening.
class MainMenuEntryTest : public MainMenuTest {
 protected:
  MainMenuEntryTest() : MainMenuTest(true) {}

  static DailyRewardPanel& daily() { return *panels().GetPanel<DailyRewardPanel>(); }
};

TEST_F(MainMenuEntryTest, ADayGiftIsCollectedOnceWithItsAnimationAndTheEventGiftFollows) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  // The coins are read while the gift is already being collected. The comparison at the end thus
  // covers the animation, the event gift and the second visit, none of which may change the
  // amount.
  const int coins = profile.Coin();
  ASSERT_TRUE(panels().IsPanelShowing<DailyRewardPanel>());
  EXPECT_EQ(menu().CurrentMode(), DailyReward);
  const DailyRewardCell& today = *daily().dailyRewardCells[0];
  // The mark over today's cell fills from below 1 up to 1 while the gift is collected. Until it is
  // full, neither the close button nor the back key may end the panel; 1.2 s is enough for it.
  EXPECT_LT(today.gotImage->fillAmount(), 1) << "Today is being collected";
  EXPECT_FALSE(daily().closeButton->interactable());
  EXPECT_FALSE(daily().dailyRewardCells[1]->gotImage->enabled());
  PressBack();
  EXPECT_TRUE(panels().IsPanelShowing<DailyRewardPanel>()) << "Nor does the back key close it meanwhile";
  Advance(1.2);
  EXPECT_EQ(today.gotImage->fillAmount(), 1);
  EXPECT_TRUE(daily().closeButton->interactable());
  EXPECT_TRUE(Shows("Here is what you have earned."));
  EXPECT_TRUE(Shows("200"));

  TapText("OK");
  TapOn("Frame/CloseButton");
  EXPECT_TRUE(panels().IsPanelShowing<EventDailyRewardPanel>()) << "The running festival has its own gifts";
  Advance(1.2);
  TapText("OK");
  PressBack();
  EXPECT_FALSE(panels().IsPanelShowing<EventDailyRewardPanel>());

  // The panel is asked for again on the same day. The mark is already full and the close button
  // usable without waiting for an animation, and today stays highlighted.
  menu().SwitchOption(DailyReward, "Default");
  Settle();
  EXPECT_TRUE(today.gotImage->enabled());
  EXPECT_EQ(today.gotImage->fillAmount(), 1) << "A second visit on the same day collects nothing";
  EXPECT_TRUE(today.currentDayImage->enabled());
  EXPECT_TRUE(daily().closeButton->interactable());
  EXPECT_EQ(profile.Coin(), coins);
}

TEST_F(MainMenuEntryTest, TheDaysVideoBonusIsTakenOnce) {
  // Whether the button sinks and clicks under a finger.
  const auto answers = [&] {
    // The button has two separate components for touch feedback, one for the movement and one for
    // the sound. Switching off just one would leave a spent button half alive, so both are
    // required.
    const SceneObject& watch = *daily().dailyAdButton->object();
    return watch.GetComponent<UIButtonTweener>()->enabled() && watch.GetComponent<PlayButtonSfx>()->enabled();
  };
  Advance(1.2);
  TapText("OK");
  ASSERT_TRUE(daily().dailyAdButton->interactable());
  EXPECT_TRUE(answers());
  TapOn("Bonus/Watch");
  RunFrames(3);
  EXPECT_TRUE(VideoRewardManager::Instance()->videoPlaying());
  // Six seconds are enough for the video to end and its reward message to appear. After the
  // message the draw needs a little more time to open.
  Advance(6);
  TapText("OK");
  Advance(1.5);
  EXPECT_TRUE(PlayerSaveManager::Instance()->playerSave()->dailyAdRewardClaimed);
  EXPECT_TRUE(PopupManager::Instance()->IsPopupShowing<GachaRewardPopup>()) << "The bonus is revealed as a draw";
  EXPECT_FALSE(daily().dailyAdButton->interactable());
  EXPECT_FALSE(answers()) << "a spent button stays still";
  EXPECT_TRUE(daily().dailyAdRewardCells->gotImage->enabled());

  // The popups are cleared and the panel opened afresh, so the checks below read the state drawn
  // from the profile and not what the claim left on screen.
  PopupManager::Instance()->HideAllPopup();
  menu().SwitchOption(DailyReward);
  Settle();
  EXPECT_FALSE(daily().dailyAdButton->interactable());
  EXPECT_FALSE(answers());
  EXPECT_TRUE(daily().dailyAdRewardCells->gotImage->enabled());
  EXPECT_FALSE(daily().dailyAdRewardCells->currentDayImage->enabled()) << "Taken, so no longer highlighted";

  // The button no longer takes a tap, so the handler is called directly. It has to refuse a second
  // video by itself.
  menu().HandleOnDailyRewardPanelResponded(daily(), UIEventArgs());
  RunFrames(3);
  EXPECT_FALSE(VideoRewardManager::Instance()->videoPlaying()) << "No second video";
}

// The second argument leaves the featured packages unseen, so their popup opens ahead of the daily
// gifts.
class MainMenuFirstVisitTest : public MainMenuTest {
 protected:
  MainMenuFirstVisitTest() : MainMenuTest(true, false) {}
};

TEST_F(MainMenuFirstVisitTest, TheFeaturedPackagesComeFirstAndOnceAGameDay) {
  ASSERT_TRUE(PopupManager::Instance()->FindActivePopup<FeaturedPackagePopup>());
  EXPECT_EQ(menu().CurrentMode(), Featured);
  EXPECT_FALSE(panels().IsPanelShowing<DailyRewardPanel>()) << "The gifts wait behind them";
  PressBack();
  Settle();
  EXPECT_TRUE(panels().IsPanelShowing<DailyRewardPanel>());
  // Closing the packages passes through the main mode on the way to the gifts, and listeners are
  // told about that step.
  EXPECT_THAT(modes, Contains(MainMenu));

  // Two gift panels follow, the daily one and the festival's. For each, the wait lets the
  // collecting finish, the first press closes the reward message and the second the panel.
  // Returning to the main menu then repeats the entry offers, and none may be left.
  Advance(1.5);
  PressBack();
  PressBack();
  Advance(1.5);
  PressBack();
  PressBack();
  menu().BackToMainMenu();
  Settle();
  EXPECT_FALSE(PopupManager::Instance()->FindActivePopup<FeaturedPackagePopup>());
  EXPECT_FALSE(panels().IsPanelShowing<DailyRewardPanel>()) << "Nothing is due twice on a game day";
}

TEST_F(MainMenuFirstVisitTest, AFeaturedPurchaseHoldsTheGiftsUntilTheListShownAgainIsLeft) {
  // More gems than a package costs, so the purchase goes through and leads to the report instead
  // of a refusal.
  PlayerSaveManager::Instance()->SetGem(100000);
  const Handle<FeaturedPackagePopup> featured = PopupManager::Instance()->FindActivePopup<FeaturedPackagePopup>();
  ASSERT_TRUE(featured);
  featured->startPurchaseButton->onClick.Invoke();
  Settle();
  EXPECT_FALSE(PopupManager::Instance()->FindActivePopup<FeaturedPackagePopup>());
  EXPECT_FALSE(panels().IsPanelShowing<DailyRewardPanel>()) << "The purchase is being reported";
  EXPECT_EQ(menu().CurrentMode(), Featured);

  // The popup in front is now the purchase report. Closing it has to bring the package list back,
  // and the gifts wait until that list is closed too.
  PopupManager::Instance()->CurrentPopup()->CloseButtonOnClick();
  Settle();
  ASSERT_TRUE(PopupManager::Instance()->FindActivePopup<FeaturedPackagePopup>()) << "The rest is offered again";
  EXPECT_FALSE(panels().IsPanelShowing<DailyRewardPanel>());
  PressBack();
  Settle();
  EXPECT_TRUE(panels().IsPanelShowing<DailyRewardPanel>());
  // The purchase, its report and the second list each close something, and each of those could
  // start the gifts. One entry shows that they were started a single time.
  EXPECT_EQ(modes.Where([](MainMenuOptionEnum mode) { return mode == DailyReward; }).count(), 1);
}

TEST_F(MainMenuFirstVisitTest, AFeaturedPurchaseThatCannotBePaidLeadsOnToTheGiftsOnceItsMessageIsRead) {
  PlayerSaveManager::Instance()->SetGem(0);
  const Handle<FeaturedPackagePopup> featured = PopupManager::Instance()->FindActivePopup<FeaturedPackagePopup>();
  ASSERT_TRUE(featured);
  // A free package could be bought even with no gems, so the refusal below depends on this cost
  // being above zero.
  ASSERT_GT(featured->CurrentPackage()->cost, 0);
  EXPECT_EQ(featured->featuredPackageCell->currencyImage->sprite(),
            UIResourceManager::Instance()->GetCurrencyIcon(featured->CurrentPackage()->costType))
      << "the price shows its currency";
  featured->startPurchaseButton->onClick.Invoke();
  Settle();
  EXPECT_TRUE(Shows("Not enough gems"));
  EXPECT_FALSE(panels().IsPanelShowing<DailyRewardPanel>());

  // Reading the message is what moves the entry on: before this press the gifts are absent, after
  // it they are there.
  PressBack();
  Settle();
  EXPECT_TRUE(panels().IsPanelShowing<DailyRewardPanel>()) << "the day's gifts are not lost to the failure";
  EXPECT_EQ(modes.Where([](MainMenuOptionEnum mode) { return mode == DailyReward; }).count(), 1);
}

// An interval of -1 marks a package that does not rotate, which splits the packages into two
// groups. After a reload the popup has to show the group of the package being looked at, even if
// paging has crossed from one group to the other.
TEST_F(MainMenuFirstVisitTest, AReloadReopensTheGroupOfThePackageOnShow) {
  Handle<FeaturedPackagePopup> popup = PopupManager::Instance()->FindActivePopup<FeaturedPackagePopup>();
  ASSERT_TRUE(popup);
  const auto rotates = [](const Ref<ShopPackageConfig>& package) { return package->rotateInterval != -1; };
  const bool firstRotates = rotates(popup->CurrentPackage());
  // The list has to hold both groups, or paging could not reach a package of the other one.
  ASSERT_TRUE(
      popup->packageList.Any([&](const Ref<ShopPackageConfig>& each) { return rotates(each) != firstRotates; }));
  // The count limits the paging to one round, so the loop ends even if the button stopped changing
  // the package.
  for (int i = 0; i < popup->packageList.count() && rotates(popup->CurrentPackage()) == firstRotates; i++) {
    popup->nextButton->onClick.Invoke();
  }
  menu().HandleOnFeaturePackageReloaded(*ShopManager::Instance(), {});
  Settle();
  popup = PopupManager::Instance()->FindActivePopup<FeaturedPackagePopup>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->packageList.All([&](const Ref<ShopPackageConfig>& each) { return rotates(each) != firstRotates; }))
      << "The group of the package paged to, not of the first";

  // The reload replaced the popup while the gifts were still waiting behind it. Closing the new
  // popup has to release them, once.
  EXPECT_FALSE(panels().IsPanelShowing<DailyRewardPanel>());
  PressBack();
  Settle();
  EXPECT_TRUE(panels().IsPanelShowing<DailyRewardPanel>()) << "The day's gifts still follow the refilled offer";
  EXPECT_EQ(modes.Where([](MainMenuOptionEnum mode) { return mode == DailyReward; }).count(), 1);
}

TEST_F(MainMenuEntryTest, TheLastIslandWonIsAnnouncedOnce) {
  PlayerSaveData& profile = *PlayerSaveManager::Instance()->playerSave();
  // The announcement is for a stage tagged "LAST", so Stage003 is given that tag here and the test
  // does not depend on which stage the game data marks.
  for (const Ref<StageConfig>& stage : GameConfigManager::Instance()->stageConfig.GetValues()) {
    if (stage->id == "Stage003") stage->tags = "LAST";
  }
  profile.lastVictoryStage = "Stage003";
  // Goes back to the main menu and looks for the message, pressing back up to four times because
  // gifts and their reward texts may stand in front. The message is confirmed when found, so a
  // second call starts from a clear screen.
  const auto announced = [&] {
    menu().BackToMainMenu();
    Advance(4);
    for (int i = 0; i < 4 && !Shows("Land ho!"); i++) {
      PressBack();
      Advance(2);
    }
    const bool shown = Shows("Land ho!");
    if (shown) TapText("OK");
    return shown;
  };
  EXPECT_TRUE(announced());
  // Announcing empties lastVictoryStage and keeps the id in lastStagePlayedRecord. When the same
  // id is won again it matches that record, and nothing is announced.
  EXPECT_EQ(profile.lastVictoryStage, "");
  EXPECT_EQ(profile.lastStagePlayedRecord, "Stage003");
  profile.lastVictoryStage = "Stage003";
  EXPECT_FALSE(announced()) << "It is the same island";
}

TEST_F(MainMenuTest, TheWeekTrackMarksThePlayersCountAndAClaimMovesAMissionDown) {
  PlayerSaveData& profile = *PlayerSaveManager::Instance()->playerSave();
  profile.dailyMissionMilestoneRewardData.completedCount = 7;
  const Ref<DailyMissionData> first = DailyMissionManager::Instance()->dailyMissions()[0];
  first->missionStatus = MissionStatus::MissionCompleted;
  TapOn("Missions");
  const auto& popup = *PopupManager::Instance()->FindActivePopup<DailyMissionPopup>();
  const auto& track = *popup.weeklyMissionCellContainer;
  // Targets 5, 12, 20 ...: 7 is 2 of the 7 between the first two.
  EXPECT_THAT(track.currentPointText.As<LocalizeText>()->text(), testing::HasSubstr("2/7"));
  // Reads a cell's bar as value and maximum together, so one comparison covers both.
  const auto bar = [&](int cell) {
    const Slider& slider = *track.GetCell<WeeklyMissionCell>(cell)->progressSlider;
    return std::pair(slider.value(), slider.maxValue());
  };
  EXPECT_EQ(bar(0), std::pair(5.0f, 5.0f));
  // The started segment counts one extra on both sides: 7 - 5 = 2 is drawn as 3, and 12 - 5 = 7 as
  // 8. The segment after it has not begun and shows 0 of 20 - 12 = 8.
  EXPECT_EQ(bar(1), std::pair(3.0f, 8.0f)) << "A started segment shows one more than it has";
  EXPECT_EQ(bar(2), std::pair(0.0f, 8.0f));

  // The handle follows this one object through the re-sorting. GetCell counts cells in their own
  // order while siblingIndex is the place on screen, so after the claim cell 0 is still the same
  // mission but stands last.
  const Handle<SceneObject> claimed = popup.dailyMissionCellContainer->GetCell(0)->object();
  EXPECT_EQ(claimed->siblingIndex(), 0) << "Claimable first";
  const std::string claim = claimed->name() + "/Claim";
  TapOn(claim);
  TapText("OK");
  EXPECT_EQ(first->missionStatus, MissionStatus::RewardClaimed);
  EXPECT_EQ(popup.dailyMissionCellContainer->GetCell(0)->object()->siblingIndex(),
            claimed->parent()->children().count() - 1);
  // The second tap must open no reward message, so the mission popup is still the one in front.
  TapOn(claim);
  EXPECT_EQ(PopupManager::Instance()->CurrentPopup().get(), &popup) << "Nothing more to claim";
}

TEST_F(MainMenuTest, OnlyAClaimableMissionsButtonShinesAndTakesATouchAndAClaimedOneFades) {
  const List<Ref<DailyMissionData>>& missions = DailyMissionManager::Instance()->dailyMissions();
  ASSERT_GE(missions.count(), 2);
  missions[0]->missionStatus = MissionStatus::MissionCompleted;
  TapOn("Missions");
  const auto& popup = *PopupManager::Instance()->FindActivePopup<DailyMissionPopup>();
  struct Look {
    bool takesTouches, shines;
    float offsetAfterAWhile, goalAlpha;
  };
  // Reads one cell's appearance and lets half a second pass in between. Whether the shine plays is
  // read before the wait and its offset after it, so an offset that has left -1 means the light
  // really moves.
  const auto look = [&](int cell) {
    const DailyMissionCell& shown = *popup.dailyMissionCellContainer->GetCell<DailyMissionCell>(cell);
    const Handle<SceneObject> claim = shown.buttons[0]->object();
    const bool shines = claim->GetComponentInChildren<ShineEffectSwitch>()->IsPlaying();
    Advance(0.5);
    return Look{claim->GetComponent<Image>()->raycastTarget, shines, claim->GetComponent<ShineEffect>()->offset,
                shown.objectiveDescText->color().a};
  };
  const Look claimable = look(0), running = look(1);
  EXPECT_TRUE(claimable.takesTouches && claimable.shines);
  EXPECT_GT(claimable.offsetAfterAWhile, -1) << "the light is on its way across";
  EXPECT_FALSE(running.takesTouches || running.shines);
  // -1 is the offset at which the light rests, so a button that does not shine is still there
  // after the wait.
  EXPECT_EQ(running.offsetAfterAWhile, -1);
  EXPECT_EQ(running.goalAlpha, 1);

  const std::string first = popup.dailyMissionCellContainer->GetCell(0)->object()->name();
  TapOn(first + "/Claim");
  TapText("OK");
  ASSERT_EQ(missions[0]->missionStatus, MissionStatus::RewardClaimed);
  // The cell is read again after the claim: the touch target and the shine are off, and the
  // objective text is half transparent.
  const Look claimed = look(0);
  EXPECT_FALSE(claimed.takesTouches || claimed.shines);
  EXPECT_EQ(claimed.offsetAfterAWhile, -1) << "the light has stopped where it cannot be seen";
  EXPECT_FLOAT_EQ(claimed.goalAlpha, 0.5f);
}

TEST_F(MainMenuTest, AReachedMilestoneStandsOutAndShinesUntilClaimedAndThenGreys) {
  auto& milestones = DailyMissionManager::Instance()->dailyMissionMilestoneRewards();
  ASSERT_GE(milestones.count(), 3);
  // The states are set before the popup opens, because the track is drawn from them at that point.
  // The three cells then show a reached, a claimed and a coming milestone side by side.
  milestones[0]->missionStatus = MissionStatus::MissionCompleted;
  milestones[1]->missionStatus = MissionStatus::RewardClaimed;
  TapOn("Missions");
  const auto& track = *PopupManager::Instance()->FindActivePopup<DailyMissionPopup>()->weeklyMissionCellContainer;
  struct Look {
    float scale;
    bool shines, grey;
    bool operator==(const Look&) const = default;
  };
  // Cell 0 is the track's start; cell i is milestone i - 1.
  const auto look = [&](int cell) {
    const SceneObject& reward = *track.GetCell<WeeklyMissionCell>(cell)->rewardContent;
    return Look{reward.localScale().x, reward.GetComponentInChildren<ShineEffectSwitch>()->IsPlaying(),
                reward.Find("Icon")->GetComponent<UIEffect>()->enabled()};
  };
  // Each state has its own look: a reached milestone is enlarged to 1.15 and shines, a claimed one
  // has normal size and a grey icon, and one still ahead has neither mark.
  EXPECT_EQ(look(1), (Look{1.15f, true, false})) << "reached";
  EXPECT_EQ(look(2), (Look{1, false, true})) << "claimed";
  EXPECT_EQ(look(3), (Look{1, false, false})) << "ahead";

  TapOn(track.GetCell(1)->object()->name());
  TapText("OK");
  ASSERT_EQ(milestones[0]->missionStatus, MissionStatus::RewardClaimed);
  // After the claim the first milestone looks exactly like the one that was claimed from the
  // start, so size, shine and colour have all been reset.
  EXPECT_EQ(look(1), (Look{1, false, true}));
}

TEST_F(MainMenuTest, AStageAsksForASquadBeforeEnergyAndEntersWithJustEnough) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  profile.DebugClearStage("Stage002");  // the first stage that costs energy
  const Ref<StageProgressData> gullCove = profile.GetStageProgressData("Stage003");
  ASSERT_TRUE(gullCove && gullCove->unlocked);
  UIPanel& info = *panels().GetPanel("StageInfoPanel");
  // Calls the handler with the stage as its argument, which lets the same start be repeated
  // without opening the stage's panel each time.
  const auto start = [&] { menu().HandleOnStageInfoPanelResponded(info, StageSelectEventArgs(gullCove)); };

  const List<std::string> squad = profile.SelectedCharacters();
  // Squad and energy are both missing, yet the message is about the squad, which fixes the order
  // of the two checks.
  profile.SetSelectedCharacters({});
  profile.SetStamina(0);
  start();
  Settle();
  EXPECT_TRUE(Shows("Choose at least one hero to sail with."));
  PressBack();

  // With the squad restored, energy is the one thing still missing, so its own message appears.
  profile.SetSelectedCharacters(squad);
  start();
  Settle();
  EXPECT_TRUE(Shows("Not enough energy"));
  PressBack();

  // The stamina equals the cost exactly. Entry has to accept that, and paying leaves 0.
  profile.SetStamina(gullCove->stageConfig()->playCost);
  start();
  EXPECT_EQ(profile.Stamina(), 0) << "The stage is entered, at its cost";
}

TEST_F(MainMenuTest, TheEndlessSeaOffersItsStagesOnlyOnceItHasBeenSailed) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  // Without a progress record for the first map the sea counts as not sailed, so the menu tries to
  // enter it directly and shows no stage panel.
  profile.stageProgressData().Remove("EndlessMap001");
  profile.SetStamina(0);  // so that the entry is refused and the hub stays
  menu().SwitchOption(Endless);
  Settle();
  EXPECT_FALSE(panels().IsPanelShowing("StageInfoPanel")) << "Not sailed yet: the sea itself is entered";

  // The first map now has a record but is not cleared, and the second is cleared. The panel
  // therefore offers the group and preselects the second.
  profile.stageProgressData()["EndlessMap001"] = MakeRef<StageProgressData>("EndlessMap001");
  (profile.stageProgressData()["EndlessMap002"] = MakeRef<StageProgressData>("EndlessMap002"))->cleared = true;
  menu().SwitchOption(Endless);
  Settle();
  ASSERT_TRUE(panels().IsPanelShowing("StageInfoPanel"));
  const StageInfoPanel& info = *panels().GetPanel<StageInfoPanel>();
  EXPECT_EQ(info.difficultyStageData.count(), 3) << "The whole group";
  EXPECT_EQ(info.targetStageData()->stageId, "EndlessMap002") << "The hardest cleared";
}

// AddToTeam works as a switch: a hero outside the squad is added if there is room, and one already
// in it is removed.
TEST_F(MainMenuTest, TheSquadTakesHeroesUpToItsLimitAndLetsThemGo) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  const std::string member = profile.SelectedCharacters().front();
  ASSERT_TRUE(profile.IsTeamFull());
  profile.AddCharacterFragment("scout", 1);
  MainMenuControl::AddToTeam("scout");
  Settle();
  EXPECT_TRUE(Shows("The squad is full"));
  EXPECT_FALSE(profile.SelectedCharacters().Contains("scout"));
  PressBack();

  MainMenuControl::AddToTeam(member);
  EXPECT_FALSE(profile.SelectedCharacters().Contains(member));
  // The removal just before left a free place, so an unknown id is not refused for lack of room.
  // The count staying one below the limit shows that it was ignored.
  MainMenuControl::AddToTeam("no_such_hero");
  EXPECT_EQ(profile.SelectedCharacters().count(), profile.MaxSelectedCharacters - 1);
}

TEST_F(MainMenuTest, ARosterTapClearsTheNewMarkAndASlotTappedBesideTheRosterLetsItsHeroGo) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  const std::string member = profile.SelectedCharacters().front();
  // The mark is set by hand on a hero who is already in the squad, so the same tap can show both
  // effects: the mark goes and the hero leaves.
  profile.playerSave()->newCharacterFlags.Add(member);
  menu().SwitchOption(Team);
  Settle();
  ASSERT_TRUE(panels().IsPanelShowing("CharacterPanel"));
  menu().HandleOnCharacterPanelResponded(*panels().GetPanel("CharacterPanel"),
                                         CharacterUIEventArgs(CharacterUIEventArgs::ButtonIdx::AddToTeam, member));
  EXPECT_FALSE(profile.IsNewCharacter(member)) << "Also when the tap only adds or removes";
  EXPECT_FALSE(profile.SelectedCharacters().Contains(member));
  // Puts the hero back, so that the slot tap below has someone to remove.
  MainMenuControl::AddToTeam(member);

  SelectedCharacterUIEventArgs slot;
  slot.characterId = member;
  menu().HandleOnSelectedCharacterPanelResponded(*panels().GetPanel("SelectedCharacterPanel"), slot);
  EXPECT_FALSE(profile.SelectedCharacters().Contains(member));
  // The same event now has another meaning: with the roster hidden, a slot tap opens the roster
  // instead of removing the hero.
  panels().HidePanel("CharacterPanel");
  menu().HandleOnSelectedCharacterPanelResponded(*panels().GetPanel("SelectedCharacterPanel"), slot);
  EXPECT_TRUE(panels().IsPanelShowing("CharacterPanel")) << "Without the roster a slot opens it";
}

TEST_F(MainMenuTest, ALevelUpShortOfBothNamesOnlyTheExperience) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  const std::string hero = profile.SelectedCharacters().front();
  const int level = profile.characterData().At(hero)->level;
  // Experience and coins are both at zero. Experience is checked first, and its message stands
  // alone instead of the two appearing together.
  profile.SetCharacterExp(0);
  profile.SetCoin(0);
  menu().LevelUpCharacter(hero, 1);
  Settle();
  EXPECT_TRUE(Shows("Not enough experience"));
  EXPECT_FALSE(Shows("Not enough coins"));
  TapText("To the events");
  EXPECT_EQ(menu().CurrentMode(), MainMenuOptionEnum::Event);

  // Now coins alone are short, and the second message gets its turn. With both available the level
  // rises by exactly one.
  profile.SetCharacterExp(100000);
  menu().LevelUpCharacter(hero, 1);
  Settle();
  EXPECT_TRUE(Shows("Not enough coins"));
  PressBack();
  profile.SetCoin(100000);
  menu().LevelUpCharacter(hero, 1);
  EXPECT_EQ(profile.characterData().At(hero)->level, level + 1);
}

TEST_F(MainMenuTest, TodaysEventsOpenTheirStagesAndTheOthersSayWhenTheyCome) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  // Daily events are unlocked by their place in the day's list and not by their kind. Two features
  // are enough for the two entries set below, the second of which needs "daily2".
  for (const char* feature : {"daily1", "daily2"}) profile.UnlockFeature(feature);
  menu().SwitchOption(MainMenuOptionEnum::Event);
  GameModePanel& modes = *panels().GetPanel<GameModePanel>();
  const auto entry = [](const char* group, bool doubled) {
    const auto data = MakeRef<DailyEventStageData>();
    data->groupId = group;
    data->isDoubleReward = doubled;
    return data;
  };
  modes.SetGameModeList({entry("daily_survival", false), entry("daily_bounty", true)}, GameModePanelType::Daily);
  modes.ShowContent();
  Settle();
  EXPECT_FALSE(panels().IsPanelShowing<MainOptionPanel>());
  EXPECT_EQ((*modes.modeContainer->DailyActiveGameModeInfos)[1]->feature, "daily2");
  // The cells stand in the order of gameModeInfos, so a kind's cell is found through its index
  // there.
  const auto cellOf = [&](StageType type) {
    const int index =
        modes.modeContainer->gameModeInfos.FindIndex([&](const GameModeInfo& info) { return info.type == type; });
    return modes.modeContainer->GetCell<GameModeCell>(index);
  };
  // These three kinds are not on today's list, so their buttons take no tap although today's two
  // events are open.
  for (const StageType type : {StageType::Defense, StageType::TreasureHunt, StageType::Escape}) {
    EXPECT_FALSE(cellOf(type)->buttons[0]->interactable()) << GetName(type);
  }
  EXPECT_TRUE(cellOf(StageType::Bounty)->doubleRewardGO->activeSelf());
  EXPECT_FALSE(cellOf(StageType::Survival)->doubleRewardGO->activeSelf());

  TapOn(cellOf(StageType::Bounty)->object()->name());
  ASSERT_TRUE(panels().IsPanelShowing("StageInfoPanel"));
  EXPECT_TRUE(Shows("Marsh Bounty"));
}

TEST_F(MainMenuTest, ALockedEventNamesTheStageThatOpensItOrThatItComesLater) {
  menu().SwitchOption(MainMenuOptionEnum::Event);
  GameModePanel& modes = *panels().GetPanel<GameModePanel>();
  List<Ref<DailyEventStageData>> list;
  // The place in this list decides the feature an event needs, "daily1" for the first up to
  // "daily4" for the fourth.
  for (const char* group : {"daily_survival", "daily_defense", "daily_bounty", "daily_treasure"}) {
    list.Add(MakeRef<DailyEventStageData>());
    list.back()->groupId = group;
  }
  // Once no stage unlocks "daily4", there is no stage to name for the fourth event, and its cell
  // has to say that it comes later.
  for (const Ref<StageConfig>& stage : GameConfigManager::Instance()->stageConfig.GetValues())
    stage->unlockFeatures.Remove("daily4");
  // New stages in a kind that is still locked are no news yet.
  PlayerSaveManager::Instance()->playerSave()->newStageFlags.Add("daily_survival");
  modes.SetGameModeList(list, GameModePanelType::Daily);
  modes.ShowContent();
  Settle();
  EXPECT_TRUE(Shows("Clear stage 3 to open this."));
  EXPECT_TRUE(Shows("Coming soon")) << "No stage opens a fourth daily event";
  EXPECT_TRUE(Shows("Changes in"));
  const int survival = modes.modeContainer->gameModeInfos.FindIndex(
      [](const GameModeInfo& info) { return info.type == StageType::Survival; });
  EXPECT_FALSE(modes.modeContainer->GetCell<GameModeCell>(survival)->newFlagGO->activeSelf());

  // Nothing but the lock changes between the two drawings, so the new mark that appears now was
  // held back by the lock.
  PlayerSaveManager::Instance()->UnlockFeature("daily1");
  modes.ShowContent();
  Settle();
  EXPECT_TRUE(modes.modeContainer->GetCell<GameModeCell>(survival)->newFlagGO->activeSelf()) << "once open, it is";
}

// The festival uses the same panel as the daily events, whose countdown reads "Changes in". A
// festival is not replaced by a next one in that way, so its text has to speak of an end.
TEST_F(MainMenuTest, TheFestivalsCountdownSaysItRunsToItsEnd) {
  menu().SwitchOption(TimedEvent);
  Settle();
  ASSERT_TRUE(panels().IsPanelShowing<GameModePanel>());
  EXPECT_TRUE(Shows("Lantern Festival"));
  EXPECT_TRUE(Shows("Ends in"));
  EXPECT_FALSE(Shows("Changes in"));
}

TEST_F(MainMenuTest, AModeOffTheNewListSaysOnlyWhenItComesThoughTheOldListHadItLocked) {
  menu().SwitchOption(MainMenuOptionEnum::Event);
  GameModePanel& modes = *panels().GetPanel<GameModePanel>();
  // Draws a list with a single event, which therefore takes the first place and needs "daily1",
  // whatever its group.
  const auto show = [&](const char* group) {
    const auto entry = MakeRef<DailyEventStageData>();
    entry->groupId = group;
    modes.SetGameModeList({entry}, GameModePanelType::Daily);
    modes.ShowContent();
    Settle();
  };
  show("daily_survival");
  ASSERT_TRUE(Shows("Clear stage 3 to open this."));
  // Unlocking "daily1" opens the bounty of the second list, so no cell on that list is locked. A
  // lock text seen afterwards could come only from the survival cell, which was locked in the
  // first list and is no longer on it.
  PlayerSaveManager::Instance()->UnlockFeature("daily1");
  show("daily_bounty");
  EXPECT_FALSE(Shows("Clear stage 3 to open this.")) << "The survival cell keeps the lock of the earlier list";
  EXPECT_TRUE(Shows("Comes back on its day of the week."));
}

TEST_F(MainMenuTest, TheCameraMovesToANamedPresetAndStaysForAnUnknownOne) {
  const CameraMovementControl& presets = *CameraMovementControl::Instance();
  const Camera& camera = *presets._camera;
  // The name is checked right after the search, because comparing the camera with an empty result
  // would prove nothing.
  const auto stage = presets.CameraDatas.Find([](const auto& each) { return each.name == "Stage"; });
  ASSERT_EQ(stage.name, "Stage");
  menu().MoveMainCam(Story);
  // The wait is a little longer than the camera's move, so the position is compared at rest.
  Advance(0.6);
  EXPECT_NEAR(Distance(camera.object()->localPosition(), stage.position), 0, 1e-3);
  EXPECT_NEAR(camera.fieldOfView, stage.fieldOfView, 1e-3);

  // A preset that does not exist must leave the camera where it was, and not send it to some
  // default position.
  CameraMovementControl::Instance()->MoveCamera("Nowhere", 0.5);
  Advance(0.6);
  EXPECT_NEAR(Distance(camera.object()->localPosition(), stage.position), 0, 1e-3);
}

TEST_F(MainMenuTest, ANewEventStageLightsTheStoryMarksButNotTheEventMark) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  (profile.stageProgressData()["daily_bounty_easy"] = MakeRef<StageProgressData>("daily_bounty_easy"))->unlocked = true;
  // The flag is written straight into the save, so the stage data is updated and the main view
  // opened again before the marks are read.
  profile.playerSave()->newStageFlags.Add("daily_bounty_easy");
  menu().UpdateStageData(false, true);
  menu().BackToMainMenu();
  Settle();
  EXPECT_TRUE(options().MarkStageNoti());
  EXPECT_TRUE(options().MarkNewStoryNoti());
  EXPECT_FALSE(options().MarkNewEventNoti());
}

TEST_F(MainMenuTest, TheShopOpenedOverTheMapLeavesTheMapAndItsViewWhenClosed) {
  menu().SwitchOption(Story);
  Settle();
  // The shop is opened through a link while the story map is up, so the mode beneath it has to
  // survive until the shop closes.
  panels().ProcessUILink("ShopPanel/Featured/Gem");
  Settle();
  ASSERT_TRUE(panels().IsPanelShowing("ShopPanel")) << "Its rotation of the deals reloads the featured packages";
  // Moves the camera off the map's view on purpose. If it had stayed there, the last check would
  // pass even if closing the shop moved nothing.
  menu().MoveMainCam(MainMenu);
  panels().GetPanel("ShopPanel")->HandleOnClickCloseAction();
  Advance(0.6);
  EXPECT_EQ(menu().CurrentMode(), Story);
  EXPECT_TRUE(panels().IsPanelShowing<StageSelectPanel>());
  const CameraMovementControl& presets = *CameraMovementControl::Instance();
  EXPECT_NEAR(Distance(presets._camera->object()->localPosition(), presets.CameraDatas[1].position), 0, 1e-3)
      << "Back to the map's view";
}

TEST_F(MainMenuTest, TheTwoOfferButtonsAreNamedApartAndEachOpensItsOwnGroup) {
  // The hub opened with the tutorial still unfinished, so after this change the offers have to be
  // reloaded before their buttons can be tapped.
  SetTutorialPassed(true);
  options().ReloadFeaturedPackage();
  Settle();
  // "Offers" opens the packages with an interval of -1 and "Limited time" the rotating ones. A
  // popup that mixed the two groups would fail in both rounds.
  for (const bool rotating : {false, true}) {
    SCOPED_TRACE(rotating);
    TapText(rotating ? "Limited time" : "Offers");
    const Handle<FeaturedPackagePopup> popup = PopupManager::Instance()->FindActivePopup<FeaturedPackagePopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(responses.back(), Featured);
    EXPECT_FALSE(popup->packageList.empty());
    EXPECT_TRUE(popup->packageList.All(
        [&](const Ref<ShopPackageConfig>& each) { return (each->rotateInterval != -1) == rotating; }));
    PressBack();
    Settle();
  }

  // The language changes while the menu is open, so labels already on screen have to be
  // translated, not just those drawn later.
  LocalizationManager::Instance()->SetLanguage("es");
  Settle();
  EXPECT_TRUE(Shows("Ofertas"));
  EXPECT_TRUE(Shows("Por poco tiempo"));
}

TEST_F(MainMenuTest, TheMenusSettingsKeepWhatIsSetAndLeadBackToTheMainView) {
  TapOn("Settings");
  const auto& settings = *PopupManager::Instance()->FindActivePopup<SettingsPopup>();
  EXPECT_EQ(menu().CurrentMode(), Setting);
  EXPECT_FALSE(settings.resetStageButton->object()->activeInHierarchy()) << "Only a stage can be restarted";
  EXPECT_FALSE(settings.exitButton->object()->activeInHierarchy());
  // Down to its last step, and then to silence: the slider refuses a jump to nothing.
  settings.bgmSlider->SetValue(1);
  settings.bgmSlider->SetValue(0);
  TapOn("Medium");
  EXPECT_EQ(AudioManager::Instance()->BGMVolume(), 0);
  // "Medium" is stored as quality level 1. Both settings are read before the popup closes, so they
  // take effect at once and do not wait for the way back.
  EXPECT_EQ(PlayerSaveManager::Instance()->QualityLevel(), 1);
  PressBack();
  EXPECT_EQ(menu().CurrentMode(), MainMenu);
  EXPECT_TRUE(panels().IsPanelShowing<MainOptionPanel>());
}

TEST_F(MainMenuTest, ResearchWaitsForTheStageThatOpensIt) {
  TapOn("Research");
  EXPECT_TRUE(Shows("Clear stage 3 to open research."));
  TapText("OK");
  // The feature is unlocked without redrawing the menu. The next tap opens the research, so the
  // lock is checked when the button is pressed.
  PlayerSaveManager::Instance()->UnlockFeature("research");
  TapOn("Research");
  EXPECT_EQ(menu().CurrentMode(), Research);
  EXPECT_TRUE(panels().IsPanelShowing("ResearchPanel"));
}

using LeavingAStageTest = StageTest;

TEST_F(LeavingAStageTest, LeadsToTheHubAndItsMainView) {
  StageTest::EnterStage("Stage003");
  // Leaving loads another scene, so the menu does not exist yet when this call returns. The test
  // steps the clock until it does.
  StageStateManager::Instance()->GoToRecruitIslandStage(false);
  ASSERT_TRUE(AdvanceUntil([] { return MainMenuControl::Exists(); }));
  // This test does not go through the hub's own fixture, so it has to start the ad layer itself
  // before the main view can open.
  MediationAPI::Initialize();
  RunFrames(2);
  EXPECT_TRUE(UIPanelManager::Instance()->IsPanelShowing<MainOptionPanel>());
  // Arriving is what sets this flag in the profile; nothing in the test writes it.
  EXPECT_TRUE(PlayerSaveManager::Instance()->playerSave()->recruitIslandUnlocked);
  EXPECT_EQ(StageStateManager::Instance()->currentStage->id, "recruitIslandScene");
}

TEST_F(MainMenuTest, AMilestoneOfAPassIsClaimedAsItselfFromTheTrack) {
  const auto& milestones = DailyMissionManager::Instance()->dailyMissionMilestoneRewards();
  const int pass = milestones.FindIndex(
      [](const Ref<DailyMissionMilestoneRewardData>& each) { return !each->config()->passId.empty(); });
  // A search without a match gives -1, which this refuses. It refuses 0 as well, since the last
  // check needs the first milestone to be a different one.
  ASSERT_GT(pass, 0);
  milestones[pass]->missionStatus = MissionStatus::MissionCompleted;
  TapOn("Missions");
  const auto& popup = *PopupManager::Instance()->FindActivePopup<DailyMissionPopup>();
  // The track's cell 0 is its start, so the milestone at index pass sits in cell pass + 1.
  TapOn(popup.weeklyMissionCellContainer->GetCell(pass + 1)->object()->name());
  EXPECT_FALSE(ShownTexts().empty());
  TapText("OK");
  EXPECT_EQ(milestones[pass]->missionStatus, MissionStatus::RewardClaimed);
  // Claiming by the wrong key would pay out the first milestone instead, so that one has to be
  // untouched.
  EXPECT_EQ(milestones[0]->missionStatus, MissionStatus::Active) << "Not the first milestone without a pass";
}

using RewardIconsTest = GameTest;

// The first reward has an icon but an empty amount. The amounts keep a place for it, so both lists
// have three entries and an index names the same reward in each.
TEST_F(RewardIconsTest, ABundleShowsWhatItsCountsGrant) {
  RewardIcons rewards;
  SetRewardConfig(GameConfigManager::Instance()->shopPackageConfig["starter_bundle"], 1, rewards);
  EXPECT_THAT(rewards.amounts, ElementsAre("", "1600", "600"));
  EXPECT_EQ(rewards.icons.count(), 3);
}

// From one day on, the fields are days, hours and minutes, so one day, two hours and five minutes
// give "01d:02:05" and the seconds are dropped. One second short of a day still reads "23:59:59",
// and a time already past is held at zero instead of showing a minus sign.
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
