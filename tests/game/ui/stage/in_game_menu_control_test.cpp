/*
 * Plays whole stages with their interface and checks how the in-game menu opens screens, holds and
 * gives back the pause, and leads out of a stage. The fixture enters a stage by id, and the tests
 * tap buttons, send menu responses or end the stage through the StageStateManager, then look at
 * the visible panels and popups, the pause count, the save slot and the stage now entered. A
 * stage's end runs in a fixed order of banner, optional rating and result or defeat screen, so
 * those tests advance time step by step and check that nothing appears early.
 */
#include "game/ui/stage/in_game_menu_control.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/game_event_data.h"
#include "game/persistence/player_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_completion_data.h"
#include "game/persistence/stage_progress_data.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/triggers/params/flow_action_params.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/popups/rating_popup.h"
#include "game/ui/menus/characters/selected_character_panel.h"
#include "game/ui/menus/settings/settings_popup.h"
#include "game/ui/menus/shop/currency_info_panel.h"
#include "game/ui/menus/stages/stage_info_panel.h"
#include "game/ui/menus/stages/stage_info_view.h"
#include "game/ui/menus/stages/stage_select_event_args.h"
#include "game/ui/stage/cut_scene_dialog_bubble.h"
#include "game/ui/stage/dialog_bubble_panel.h"
#include "game/ui/stage/entities/entity_popup_info.h"
#include "game/ui/stage/results/defeat_panel.h"
#include "game/ui/stage/results/idle_result_popup.h"
#include "game/ui/stage/results/result_panel.h"
#include "game/ui/stage/results/victory_or_game_over_popup.h"
#include "game/ui/stage/side_menu_panel.h"
#include "game/ui/stage/squad/char_select_panel.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/screen_test.h"
#include "support/stage_run.h"

namespace tide {
namespace {

// These helpers fetch the instance on each call and do not store it, so they stay right when a
// test enters another stage.
PopupManager& popups() { return *PopupManager::Instance(); }
UIPanelManager& panels() { return *UIPanelManager::Instance(); }
StageStateManager& state() { return *StageStateManager::Instance(); }

/// A stage of tests/content/stage/screen_stage.yaml, with the whole stage interface.
class InGameMenuTest : public GameTest, public StageDriver, public ScreenDriver {
 protected:
  // Both drivers work on the one TestRun inside this object, so they share its time and its
  // frames.
  InGameMenuTest() : StageDriver(static_cast<TestRun&>(*this)), ScreenDriver(static_cast<TestRun&>(*this)) {
    SetTutorialPassed(true);
    // The hub's own row may not be there; a test hub stands in for it.
    auto& stages = const_cast<LazyGameConfig<StageConfig>::Dict&>(GameConfigManager::Instance()->stageConfig.GetDict());
    if (!stages.Contains(StageStateManager::kRecruitIslandStageId)) {
      const auto hub = MakeRef<StageConfig>(*stages.At("test_hub"));
      hub->id = StageStateManager::kRecruitIslandStageId;
      stages[hub->id] = hub;
    }
  }

  // May be called several times in one test; each call moves on from the stage that was running.
  void Enter(const std::string& stageId) {
    const auto args = MakeRef<EnterStageArgs>();
    args->stageId = stageId;
    EnterStage(args);
  }
  // The id of the stage that was entered last, which is how the tests tell whether a choice led
  // away or stayed.
  static std::string Heading() { return state().enterStageArgs->stageId; }
  static bool SaveExists() { return StageSaveManager::IsSavePointExists(0, *state().currentStage); }
  // Sends the menu key straight to the side menu, without a tap on its button, and lets the
  // interface settle before the caller looks at it.
  void Respond(const std::string& key) {
    panels().GetPanel<SideMenuPanel>()->SendRespond(UIEventArgs(key));
    Settle();
  }
  // A count and not a flag: two screens that both hold the stage give 2, and a hold that was not
  // given back shows as a count above 0.
  static int PauseCount() { return SurvivalTimeManager::Instance()->UIGamePauseCount(); }
};

TEST_F(InGameMenuTest, TheSideMenuOffersWhatTheStageTypeUses) {
  // The flags say which buttons a stage type must show. False is checked as strictly as true, so
  // an extra button fails as well.
  struct Case {
    const char* stage;
    bool mission, idleRecord, exit;
  };
  for (const Case& each : {Case{"screen_story", true, false, false}, Case{"screen_endless", true, false, true},
                           Case{"screen_idle", false, true, false}}) {
    Enter(each.stage);
    EXPECT_EQ(static_cast<bool>(FindOnScreen("Buttons/Mission")), each.mission) << each.stage;
    EXPECT_EQ(static_cast<bool>(FindOnScreen("Buttons/IdleRecord")), each.idleRecord) << each.stage;
    EXPECT_EQ(static_cast<bool>(FindOnScreen("Buttons/Exit")), each.exit) << each.stage;
    EXPECT_TRUE(FindOnScreen("Buttons/Setting") && FindOnScreen("Buttons/Shop")) << each.stage;
  }
}

TEST_F(InGameMenuTest, SettingsOpenFromTheSideMenuAndGiveBackTheirPause) {
  Enter("screen_story");
  TapOn("Buttons/Setting");
  const Handle<SettingsPopup> settings = popups().FindActivePopup<SettingsPopup>();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->popupInfo.As<SettingsPopupInfo>()->inGame);
  EXPECT_TRUE(panels().IsPanelShowing<CurrencyInfoPanel>());
  // Both panels are kept by handle, so the same two objects can be checked again after the
  // settings have closed.
  const Handle<UIPanel> topBar = panels().GetPanel("GameInfoPanel");
  const Handle<UIPanel> sideMenu = panels().GetPanel("SideMenuPanel");
  EXPECT_FALSE(topBar->IsActive() || sideMenu->IsActive()) << "the wallet takes their place";
  EXPECT_EQ(PauseCount(), 1);
  PressBack();
  Settle();
  EXPECT_FALSE(popups().FindActivePopup<SettingsPopup>());
  EXPECT_FALSE(panels().IsPanelShowing<CurrencyInfoPanel>());
  EXPECT_TRUE(topBar->IsActive() && sideMenu->IsActive());
  EXPECT_EQ(PauseCount(), 0);
}

TEST_F(InGameMenuTest, LeavingAStoryStageKeepsItsSaveOrGivesItUp) {
  for (const char* choice : {"Save and leave", "Give up"}) {
    Enter("screen_story");
    // Kept by reference, because after leaving the current stage is the hub, while the save to
    // look for belongs to the story.
    const Ref<StageConfig> story = state().currentStage;
    // Slot 0 is emptied right after saving, so a save found later can only have come from the
    // choice made in the dialog.
    SaveStage();
    StageSaveManager::DeleteSavePoint(0);
    Respond("exit");
    TapText(choice);
    Settle();
    EXPECT_EQ(Heading(), StageStateManager::kRecruitIslandStageId) << choice;
    // The save is written on a worker.
    const bool saved = AdvanceUntil([&] { return StageSaveManager::IsSavePointExists(0, *story); }, 1);
    // For "Save and leave" the wait stops as soon as the file is there. For "Give up" it runs the
    // full second and returns false, which gives an unwanted save time to show up.
    EXPECT_EQ(saved, std::string(choice) == "Save and leave") << choice;
  }
}

TEST_F(InGameMenuTest, LeavingAnEndlessStageWinsItAtOnceAndAnIdleOneShowsItsRecord) {
  Enter("screen_endless");
  TapOn("Buttons/Exit");
  TapText("Leave");
  EXPECT_EQ(StageDataManager::Instance()->gameState(), StageData::GameState::Victory);
  // Two frames are enough here, whereas a victory that is not instant keeps its banner back for 2
  // s.
  RunFrames(2);
  EXPECT_TRUE(popups().FindActivePopup<VictoryPopup>()) << "no wait after an instant end";

  Enter("screen_idle");
  // The same menu key has another effect in an idle stage: the record opens directly, with no
  // message to confirm.
  Respond("exit");
  EXPECT_TRUE(popups().FindActivePopup<IdleResultPopup>());
  EXPECT_FALSE(popups().IsPopupShowing<MessagePopup>());
}

TEST_F(InGameMenuTest, LeavingAnIdleStageCountsItsEarningsIntoTheWalletThenGoesHome) {
  Enter("screen_idle");
  // Four shells are put in as if gathered. At three coins each they must raise the wallet by 12,
  // measured from the amount read on the next line.
  StageDataManager::Instance()->GetStageData()->resourceGatheredCount = StageData::Amounts{{"screen_shell", 4}};
  const int coins = PlayerSaveManager::Instance()->Coin();
  Respond("idleRecord");
  const Handle<IdleResultPopup> record = popups().FindActivePopup<IdleResultPopup>();
  ASSERT_TRUE(record);
  TapText("Leave and collect");
  EXPECT_TRUE(panels().IsPanelShowing<CurrencyInfoPanel>());
  // The button is locked while the coins are counted; a second press could otherwise start leaving
  // again.
  EXPECT_FALSE(record->leaveBtn->interactable()) << "no second leave while it counts";
  EXPECT_EQ(Heading(), "screen_idle");
  // The stage is left only after the counting, so the heading is still the idle stage before this
  // wait and the hub after it.
  Advance(1.6);
  EXPECT_EQ(Heading(), StageStateManager::kRecruitIslandStageId);
  EXPECT_EQ(PlayerSaveManager::Instance()->Coin(), coins + 12) << "four shells at three coins";
}

TEST_F(InGameMenuTest, TheShopHoldsOnePauseHoweverItOpens) {
  Enter("screen_story");
  // The second round repeats the opening from a count of 0, which fails if the first closing left
  // the shop believing that it still held its pause.
  for (int round = 0; round < 2; ++round) {
    InGameMenuControl::Instance()->ShowShopPanel();
    // Opening a shop that is already open must not add a second hold, because closing it once
    // gives back only one.
    InGameMenuControl::Instance()->ShowShopPanel();
    EXPECT_EQ(PauseCount(), 1);
    panels().GetPanel("ShopPanel")->HandleOnClickCloseAction();
    EXPECT_EQ(PauseCount(), 0);
  }
  // A link reaches the shop through the panel manager and not through ShowShopPanel, and the pause
  // has to balance on this path too.
  panels().ProcessUILink("ShopPanel/Featured/Coin");
  EXPECT_EQ(PauseCount(), 1);
  panels().GetPanel("ShopPanel")->HandleOnClickCloseAction();
  EXPECT_EQ(PauseCount(), 0) << "a shop opened by link gives back only its own pause";
}

TEST_F(InGameMenuTest, ARestoredStageTurnsOffTheInterfaceItHadTurnedOff) {
  Enter("screen_story");
  // A reference into the data of the running stage, so it is filled before SaveAndResume and not
  // used after it.
  Map<std::string, bool>& disabled = StageDataManager::Instance()->GetStageData()->uiDisabled;
  // The stored value is the state to restore: false turns the object off and true leaves it on.
  // The last path leads to no object, and the stage must resume in spite of it.
  disabled["Panels/SideMenuPanel/Area/Buttons/Shop"] = false;
  disabled["Panels/SideMenuPanel/Area/Buttons/Setting"] = true;
  disabled["Panels/Nowhere"] = false;
  SaveAndResume();
  EXPECT_FALSE(FindOnScreen("Buttons/Shop"));
  EXPECT_TRUE(FindOnScreen("Buttons/Setting"));
}

TEST_F(InGameMenuTest, AVictoryShowsTheBannerTheRatingAndTheResultWhoseCollectLeaves) {
  Enter("screen_story");
  // The rating is tied to a stage order, so it is set to that of this stage to bring the rating
  // into the sequence.
  GameConfigManager::Instance()->generalConfig()->ratingPopupStageOrder = state().currentStage->stageOrder;
  const int gems = PlayerSaveManager::Instance()->Gem();
  state().Victory(false);
  // The banner is due after 2 s: it is absent at 1.5 s and present at 2.2 s.
  Advance(1.5);
  EXPECT_FALSE(popups().FindActivePopup<VictoryPopup>()) << "the stage is seen for 2 s first";
  Advance(0.7);
  ASSERT_TRUE(popups().FindActivePopup<VictoryPopup>());
  Advance(2.5);
  EXPECT_FALSE(popups().FindActivePopup<VictoryPopup>());
  EXPECT_FALSE(panels().IsPanelShowing<ResultPanel>()) << "not before the rating";
  ASSERT_TRUE(popups().FindActivePopup<RatingPopup>());
  // The low rating leads to a word of thanks that has to be closed as well, so the result waits
  // for the Back press and not just for the rating.
  TapOn("FewerStars");
  EXPECT_FALSE(panels().IsPanelShowing<ResultPanel>()) << "not before the thanks are read";
  PressBack();
  ASSERT_TRUE(panels().IsPanelShowing<ResultPanel>());
  EXPECT_EQ(PauseCount(), 1);
  EXPECT_FALSE(SaveExists());
  // The gems are in the profile before Collect is tapped, so a player who quits on this screen
  // does not lose them.
  EXPECT_EQ(PlayerSaveManager::Instance()->Gem(), gems + 30) << "paid on showing";

  const auto again = MakeRef<StageCompletionData>();
  again->stageId = "screen_story";
  again->victory = true;
  // Completion is announced a second time while the result is open. If it were handled again,
  // another banner would be up within the 2.5 s that follow.
  state().OnStageCompleted.Invoke(state(), {again});
  Advance(2.5);
  EXPECT_FALSE(popups().FindActivePopup<VictoryPopup>()) << "the end runs once";
  TapOn("Skip");
  // Similar rewards share a cell unless only one of them is a first clear's.
  const IconCellContainer& grid = *panels().GetPanel<ResultPanel>()->rewardContent;
  List<std::string> amounts;
  // Only the first four cells are compared by text, and the fourth has no amount. The count below
  // covers the rest, so a reward wrongly merged or split still fails.
  for (int i = 0; i < 4; ++i) amounts.Add(grid.GetCell<IconCell>(i)->valueText->text());
  EXPECT_THAT(amounts, testing::ElementsAre("100", "30", "100", ""));
  EXPECT_EQ(grid.cells().count(), 8);

  Advance(3);
  TapOn("Collect");
  // The first tap on Collect does not leave yet; only turning down the offer leads to the hub.
  EXPECT_EQ(Heading(), "screen_story") << "the boost is offered once more";
  TapText("No, thanks");
  EXPECT_EQ(Heading(), StageStateManager::kRecruitIslandStageId);
}

TEST_F(InGameMenuTest, TheResultLeadsToTheNextStageWhichAsksForWhatItCosts) {
  Enter("screen_story");
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  // Marked as rated, so that no rating popup stands between the banner and the result.
  profile.playerSave()->rated = true;
  state().Victory(true);
  // Waits up to 6 s for the result and fails if it does not come, instead of relying on the exact
  // length of the banner.
  ASSERT_TRUE(AdvanceUntil([] { return panels().IsPanelShowing<ResultPanel>(); }, 6));
  TapOn("Skip");
  Advance(3);
  EXPECT_TRUE(Shows("Next stage"));
  TapOn("Next");
  ASSERT_TRUE(panels().IsPanelShowing<StageInfoPanel>());
  EXPECT_EQ(panels().GetPanel<StageInfoPanel>()->targetStageData()->stageId, "screen_next");
  EXPECT_TRUE(panels().IsPanelShowing<SelectedCharacterPanel>());
  EXPECT_TRUE(panels().IsPanelShowing<CurrencyInfoPanel>());

  // Sends the panel the event of a stage being chosen, with the progress data read afresh on each
  // call, so that a stage unlocked in the meantime is seen as such.
  const auto choose = [](const std::string& stageId) {
    panels().GetPanel<StageInfoPanel>()->SendRespond(
        StageSelectEventArgs(PlayerSaveManager::Instance()->GetStageProgressData(stageId)));
  };
  // Revealing a stage does not unlock it. With no story tokens the choice ends in a message and
  // the stage stays locked.
  profile.RevealStage("screen_next");
  profile.playerSave()->storyToken = 0;
  choose("screen_next");
  Settle();
  EXPECT_TRUE(Shows("Not enough charts"));
  EXPECT_FALSE(profile.IsStageUnlocked("screen_next"));
  popups().HideAllPopup();
  Settle();

  profile.playerSave()->storyToken = 1000;
  // With tokens in hand, the same choice unlocks the stage at once.
  choose("screen_next");
  EXPECT_TRUE(profile.IsStageUnlocked("screen_next"));
  // Energy and squad are both missing, yet the message is about the squad, so the squad is checked
  // first. Once a hero is added, the next choice gets as far as the energy.
  profile.SetStamina(0);
  profile.SetSelectedCharacters({});
  choose("screen_next");
  Settle();
  EXPECT_TRUE(Shows("No squad"));
  popups().HideAllPopup();
  Settle();
  // Any hero the profile owns will do; the first key is taken so as not to depend on a certain id.
  InGameMenuControl::Instance()->AddToTeam(profile.characterData().Keys().front());
  EXPECT_EQ(profile.SelectedCharacters().count(), 1);
  choose("screen_next");
  Settle();
  TapText("Buy energy");
  EXPECT_TRUE(panels().IsPanelShowing("ShopPanel"));
  EXPECT_EQ(Heading(), "screen_story") << "nothing entered without energy";
}

TEST_F(InGameMenuTest, AnEventsNextDifficultyDoublesItsRewardOnlyWhileItsGroupIsScheduled) {
  Enter("screen_tide_easy");
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  profile.playerSave()->rated = true;
  // Clears both the schedule and the stored event data, so that the group has no record from which
  // a double reward could come.
  profile.playerSave()->pickedDailyEventSchedule.reset();
  profile.playerSave()->gameEventData.clear();
  state().Victory(true);
  ASSERT_TRUE(AdvanceUntil([] { return panels().IsPanelShowing<ResultPanel>(); }, 6));
  TapOn("Skip");
  Advance(3);
  EXPECT_TRUE(Shows("Harder"));
  TapOn("Next");
  const StageInfoPanel& info = *panels().GetPanel<StageInfoPanel>();
  ASSERT_TRUE(panels().IsPanelShowing<StageInfoPanel>());
  EXPECT_EQ(info.targetStageData()->stageId, "screen_tide_hard");
  EXPECT_FALSE(info.stageInfoView->doubleRewardsGO->activeSelf()) << "a group off the schedule has no record";

  // The schedule holds one entry for this group. The id has to match the group of the
  // "screen_tide" stages, or the panel would find no record again.
  const auto pick = MakeRef<DailyEventStageData>();
  pick->groupId = "screen_tide";
  pick->isDoubleReward = true;
  profile.playerSave()->pickedDailyEventSchedule = DailyEventSchedule{{0, {pick}}};
  // Opens the panel anew so that it reads the changed schedule. `info` still refers to the same
  // panel, so the later checks see the new content.
  InGameMenuControl::Instance()->ShowNextStageInfoPanel();
  Settle();
  EXPECT_EQ(info.targetStageData()->stageId, "screen_tide_hard");
  EXPECT_TRUE(info.stageInfoView->doubleRewardsGO->activeSelf());
}

// After the banner, the defeat screen: Leave goes to the hub where the hub is open to a lost stage; before that, the
// only way on is another try, which plays the stage again from its start.
TEST_F(InGameMenuTest, ADefeatLeavesForTheHubOrPlaysTheStageAgain) {
  // The text in `tap` is the way on that the screen must offer, and `heading` is the stage
  // expected after tapping it.
  struct Case {
    const char* stage;
    bool hubUnlocked;
    const char* tap;
    const char* heading;
  };
  // The second and third cases play the same stage and differ only in the hub's flag, so the flag
  // alone decides between "Leave" and "Try again". The story stage offers "Leave" even with the
  // flag off.
  for (const Case& each : {Case{"screen_story", false, "Leave", StageStateManager::kRecruitIslandStageId},
                           Case{"screen_last", true, "Leave", StageStateManager::kRecruitIslandStageId},
                           Case{"screen_last", false, "Try again", "screen_last"}}) {
    Enter(each.stage);
    // Set after entering and before the defeat, so that the defeat screen is built with the value
    // of this case.
    PlayerSaveManager::Instance()->playerSave()->recruitIslandUnlocked = each.hubUnlocked;
    state().GameOver(true);
    RunFrames(2);
    ASSERT_TRUE(popups().FindActivePopup<GameOverPopup>()) << each.stage;
    Advance(2.5);
    EXPECT_FALSE(panels().IsPanelShowing<ResultPanel>());
    ASSERT_TRUE(panels().IsPanelShowing<DefeatPanel>()) << each.stage;
    // Checks both directions: "Leave" must be missing where another try is the only way on.
    EXPECT_EQ(Shows("Leave"), std::string(each.tap) == "Leave") << each.stage << " " << each.hubUnlocked;
    EXPECT_EQ(Heading(), each.stage) << "nothing is left before a choice";
    TapText(each.tap);
    Advance(1);
    EXPECT_EQ(Heading(), each.heading) << each.stage << " " << each.hubUnlocked;
    // When the stage is played again the heading is the same before and after the tap, so the
    // return to the normal state is what shows that a new run has begun.
    if (Heading() == each.stage) {
      EXPECT_EQ(StageDataManager::Instance()->gameState(), StageData::GameState::Normal) << "played again";
    }
  }
}

// The stage goes on under a dialogue that does not pause it, and may be lost before the dialogue is read.
TEST_F(InGameMenuTest, ADialogueStillOpenWhenTheStageIsLostLeavesTheBannerClear) {
  Enter("screen_story");
  const auto dialogue = MakeRef<DialogActionParams>();
  dialogue->msg = {"test_dialogue_story"};
  dialogue->pause = false;
  // Counts calls of the callback that follows a dialogue. It must stay at 0, since a dialogue
  // dropped by the defeat must not set off what was to come after it.
  int ended = 0;
  TriggerActions::ShowDialogue(dialogue, {nullptr, [&ended] { ++ended; }}, false);
  Settle();
  const Handle<DialogBubblePanel> bubbles = panels().GetPanel<DialogBubblePanel>();
  ASSERT_TRUE(bubbles->IsShowingBubble());

  state().GameOver(true);
  // Two frames are enough for the banner after an instant defeat, and the bubble has to be gone by
  // then as well.
  RunFrames(2);
  ASSERT_TRUE(popups().FindActivePopup<GameOverPopup>());
  EXPECT_FALSE(bubbles->IsShowingBubble());
  EXPECT_FALSE(Shows("Once upon a tide, a gull spoke."));
  EXPECT_EQ(ended, 0) << "the dialogue is dropped, not read to its end";
}

// A dialogue that comes while another is still open takes over the bubble: the interface stays hidden under it, and
// the stage stays held while it says so.
TEST_F(InGameMenuTest, ADialogueThatTakesOverAnOpenOneKeepsTheInterfaceHiddenAndTheStageHeld) {
  Enter("screen_story");
  // The empty callback is enough here, because this test looks only at the panels and the pause.
  const auto say = [](bool pause) {
    const auto dialogue = MakeRef<DialogActionParams>();
    dialogue->msg = {"test_dialogue_story"};
    dialogue->pause = pause;
    TriggerActions::ShowDialogue(dialogue, {}, false);
  };
  // Leaves the dialogue panel itself out of the count, so that 0 means the rest of the interface
  // is hidden while a bubble is open.
  const auto shownPanels = [] {
    return panels().GetComponentsInChildren<UIPanel>().CountIf(
        [](const Handle<UIPanel>& panel) { return panel->PanelVisible() && !panel.As<DialogBubblePanel>(); });
  };
  const int before = shownPanels();
  // Without a visible panel at the start, the later checks for 0 would pass even if dialogues hid
  // nothing.
  ASSERT_GT(before, 0);
  const Handle<DialogBubblePanel> bubbles = panels().GetPanel<DialogBubblePanel>();
  // The first dialogue runs once without and once with a pause, while the second always pauses. In
  // the second round two dialogues ask for the hold, but only one is ever ended.
  for (const bool firstHeld : {false, true}) {
    SCOPED_TRACE(firstHeld);
    say(firstHeld);
    Settle();
    say(true);
    Settle();
    ASSERT_TRUE(bubbles->IsShowingBubble());
    EXPECT_EQ(shownPanels(), 0) << "the interface came back under the second dialogue";
    EXPECT_TRUE(SurvivalTimeManager::Instance()->GamePaused()) << "the stage goes on under the second dialogue";
    // Ending the second dialogue alone must bring back every panel and release the stage. A hold
    // or a hidden state kept for the dialogue that was replaced would show up right here.
    bubbles->currentBubble.As<CutSceneDialogBubble>()->EndDialogue();
    Settle();
    EXPECT_EQ(shownPanels(), before);
    EXPECT_FALSE(SurvivalTimeManager::Instance()->GamePaused());
  }
}

TEST_F(InGameMenuTest, TheBaseStationOpensTheCarOfTheTransformationFacilityAndTheListClosesWhatItOpened) {
  Enter("screen_story");
  InGameMenuControl& control = *InGameMenuControl::Instance();
  const Handle<Entity> station = EntityManager::Instance()->BaseStation();
  ASSERT_TRUE(station);
  const Handle<UIPopup> car = control.ShowFacilityPopup(station, false, false);
  ASSERT_TRUE(car);
  EXPECT_EQ(car->object()->name(), PopupManager::MAINCAMPCAR_POPUP_KEY);
  // The station is only the way in: the popup is handed the transformation facility and not the
  // entity that was passed.
  EXPECT_EQ(car->popupInfo.As<EntityPopupInfo>()->entity, EntityManager::Instance()->TransformationFacility());
  EXPECT_FALSE(car->popupInfo->hideBackButton);
  EXPECT_TRUE(control.popupShownList().Contains(PopupManager::MAINCAMPCAR_POPUP_KEY));
  // A null entity gives no popup, and the caller has to expect an empty handle.
  EXPECT_FALSE(control.ShowFacilityPopup(nullptr, false, false));

  // Clearing the list has to hide the popups it names, forget their keys and give back their
  // pause, so all three are checked.
  control.ClearPopupList();
  Settle();
  EXPECT_FALSE(car->Visibility());
  EXPECT_TRUE(control.popupShownList().empty());
  EXPECT_EQ(PauseCount(), 0);
}

TEST_F(InGameMenuTest, AScreenLeftOpenOverTheStageClosesWhenItEnds) {
  Enter("screen_story");
  // Marked as rated, so the wait below is not held up by a rating popup.
  PlayerSaveManager::Instance()->playerSave()->rated = true;
  const Handle<UIPopup> car =
      InGameMenuControl::Instance()->ShowFacilityPopup(EntityManager::Instance()->BaseStation(), false, false);
  // Makes sure the popup really is open, or the check at the end would prove nothing.
  ASSERT_TRUE(car && car->Visibility());
  state().Victory(true);
  ASSERT_TRUE(AdvanceUntil([] { return panels().IsPanelShowing<ResultPanel>(); }, 6));
  EXPECT_FALSE(car->Visibility()) << "it would stand over the result";
}

TEST_F(InGameMenuTest, AFacilityTappedWithoutHeroesShowsItsInformationAndADoubleTapItsScreen) {
  Enter("screen_story");
  InGameMenuControl& control = *InGameMenuControl::Instance();
  const List<Handle<Entity>> workshops = EntitiesOfRow("crafting_facility1");
  ASSERT_FALSE(workshops.empty());
  control.ShowEntityPanel(workshops[0], false);
  const Handle<UIPopup> info = control.activePopupInPanel();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->object()->name(), PopupManager::FACILITY_INFO_POPUP_KEY);
  EXPECT_EQ(PauseCount(), 0) << "the stage goes on under an information popup";
  // The squad bar's follow button follows what the information shows, and nothing once it is hidden.
  CameraGestureControl& camera = *CameraGestureControl::Instance();
  // Invokes the button's event directly, so what is tested is who listens to it and not the tap.
  const auto follow = [] { UIPanelManager::Instance()->GetPanel<CharSelectPanel>()->onClickCameraFollow.Invoke(); };
  follow();
  EXPECT_EQ(camera.FocusingEntity(), workshops[0]);
  control.HidePopupInPanel();
  // The camera is put on the base first. If the hidden information were still followed, the next
  // call would pull the camera back to the workshop.
  camera.FocusEntity(EntityManager::Instance()->BaseStation());
  follow();
  EXPECT_EQ(camera.FocusingEntity(), EntityManager::Instance()->BaseStation());
  // Shown again because the double tap below belongs to the information popup, which was hidden
  // above.
  control.ShowEntityPanel(workshops[0], false);

  // Calls the handler stored in the popup's info, which opens the crafting screen while the
  // information stays open.
  info->popupInfo.As<EntityPopupInfo>()->onDoubleTap();
  Settle();
  EXPECT_TRUE(popups().IsPreloadPopupVisible(PopupManager::CRAFTING_POPUP_KEY));
  // Asking to hide the entity panel does not close a facility's information; only clearing the
  // list does, along with the crafting screen's pause.
  control.HideEntityPanel(workshops[0]);
  EXPECT_TRUE(info->Visibility()) << "only the entity information is hidden so";
  control.ClearPopupList();
  Settle();
  EXPECT_FALSE(info->Visibility());
  EXPECT_EQ(PauseCount(), 0);
}

TEST_F(InGameMenuTest, TheNextHeroIsCountedRoundTheSelection) {
  Enter("screen_story");
  CharacterControlManager& heroes = *CharacterControlManager::Instance();
  const InGameMenuControl& control = *InGameMenuControl::Instance();
  EXPECT_EQ(control.NewSelectIndex(1), -1) << "nobody selected";
  // The heroes are put straight into the selection, which gives three entries with indices 0 to 2.
  for (int i = 0; i < 3; ++i) heroes.selectedSurvivalCharacters.Add(SpawnEntity<Unit>("test_walker", {i * 2.0f, 0, 0}));
  heroes.activeUnitIndex = 0;
  // One step back from 0 wraps to 2, and one step forward from 2 wraps to 0.
  EXPECT_EQ(control.NewSelectIndex(-1), 2);
  EXPECT_EQ(control.NewSelectIndex(1), 1);
  heroes.activeUnitIndex = 2;
  EXPECT_EQ(control.NewSelectIndex(1), 0);
  // No active hero gives -1 even though three are selected, so callers must treat -1 as no next
  // hero and not use it as an index.
  heroes.activeUnitIndex = -1;
  EXPECT_EQ(control.NewSelectIndex(1), -1);
}

TEST_F(InGameMenuTest, ACompletionWithoutAResultGoesHomeAndForfeits) {
  Enter("screen_story");
  SaveStage();
  // The event carries no completion data, so there is nothing to show as a result; the menu must
  // cope with that and go straight to the hub.
  state().OnStageCompleted.Invoke(state(), {});
  EXPECT_EQ(Heading(), StageStateManager::kRecruitIslandStageId);
  EXPECT_FALSE(SaveExists());
}

}  // namespace
}  // namespace tide
