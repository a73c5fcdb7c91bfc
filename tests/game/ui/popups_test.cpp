/*
 * Checks how popups open, stack, refill, time out and close, and what they hold while they are
 * open: a share of the dark background and, in a stage, a pause of the clock. PopupTest runs on a
 * plain screen, with and without the tutorial passed, PopupFaultTest covers a missing template and
 * a change of scene, and StagePopupTest adds a running stage. Popups are reached through handles
 * that turn false once the popup is gone, which is how the tests see a close. The callbacks leave
 * their names in a list, so both their order and their number can be compared.
 */
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/shop_package_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/loading_scene.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/game_reward_popup.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/rating_popup.h"
#include "game/ui/framework/text/inline_emoji_text.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

PopupManager& popups() { return *PopupManager::Instance(); }

// Turns the wait for a popup into a task whose Future tells whether the popup has gone. The handle
// is taken by value, so the coroutine keeps its own copy for as long as it is suspended.
Routine AwaitPopup(Handle<UIPopup> popup) { co_await popup; }

/// Runs before and after the tutorial is passed.
class PopupTest : public ScreenTest, public testing::WithParamInterface<bool> {
 protected:
  PopupTest() { SetTutorialPassed(GetParam()); }

  // The lambda copies the name, as the callback may run long after the caller's string is gone.
  Action<> Note(std::string what) {
    return {this, [this, what] { notes.Add(what); }};
  }

  List<std::string> notes;
};
// Bool() gives false and true, so a TEST_P of this suite runs once for each.
INSTANTIATE_TEST_SUITE_P(TutorialPassed, PopupTest, testing::Bool());

TEST_P(PopupTest, StackAndCloseInOrderOnTheBackKey) {
  const auto rewards = popups().ShowGameRewardPopup(
      "shop", "", {GameReward({CurrencyType::Gem, 5}), GameReward({CurrencyType::Coin, -1})});
  const auto message = popups().ShowMessagePopup("quit_app_title", "quit_app_msg", nullptr, Note("closed"));
  const Future<> messageGone = RunTask(AwaitPopup(message));
  Settle();
  // An amount of -1 gives an icon without a number, while 5 is written out.
  EXPECT_THAT(rewards->rewardsCellContainer->valueTexts, ElementsAre("5", ""));
  EXPECT_TRUE(rewards->rewardsCellContainer->GetIcon(0));
  // One request for the background per open popup. It has to be a count: closing the upper popup
  // must not take the background from the lower one.
  EXPECT_EQ(UIPanelManager::Instance()->ShowCapBGCount(), 2);
  EXPECT_FALSE(messageGone.done());

  PressBack();
  EXPECT_TRUE(messageGone.succeeded());
  EXPECT_FALSE(message);
  EXPECT_EQ(popups().CurrentPopup(), rewards);
  EXPECT_TRUE(notes.empty()) << "The back key skips onClose";
  // Awaiting a popup that is already gone ends at once; otherwise a caller that comes late would
  // wait for good.
  EXPECT_TRUE(RunTask(AwaitPopup(message)).succeeded());

  PressBack();
  EXPECT_EQ(UIPanelManager::Instance()->ShowCapBGCount(), 0);
  // The stack is empty now, so this press brings up the question whether to leave, and the next
  // one does not close it.
  PressBack();
  PressBack();
  EXPECT_TRUE(Shows("Leave Tidecamp?")) << "A question swallows the key";
  TapText("Stay");
  EXPECT_TRUE(popups().GetPopupList().empty());
}

TEST_P(PopupTest, ANoticeTakesTheBackKeyBeforeThePopupsOpenedAfterIt) {
  const auto notice = popups().ShowNotice("save_failing_title", "save_failing_msg");
  const auto rewards = popups().ShowGameRewardPopup("shop", "", {GameReward({CurrencyType::Gem, 5})});
  Settle();
  // CurrentPopup goes by the order of opening, not of drawing. The back key cannot simply take it,
  // or it would close the rewards that the player does not see.
  ASSERT_EQ(popups().CurrentPopup(), rewards) << "the newest, though drawn behind the notice";

  PressBack();
  EXPECT_FALSE(notice);
  EXPECT_TRUE(rewards && rewards->Visibility()) << "closed behind the notice, unseen";
  PressBack();
  EXPECT_TRUE(popups().GetPopupList().empty());
}

TEST_P(PopupTest, AButtonHidesItsPopupAndMayOpenAnother) {
  // Opens a popup from within the button callback of another. Hiding the first must not take the
  // new one along.
  const Action<> askAgain(this, [this] { popups().ShowMessagePopup("", "quit_app_msg", nullptr, Note("closed")); });
  const auto first = popups().ShowConfirmMessagePopup("shop", "rating_msg", "OK", askAgain, "NO", Note("no"));
  Settle();
  // A tap near the corner of the screen, away from the buttons, must not close a dialog that asks
  // for an answer.
  Tap(*this, Vec2(5, 5));
  EXPECT_EQ(popups().CurrentPopup(), first);

  TapText("OK");
  EXPECT_FALSE(first);
  TapOn("CloseButton");
  EXPECT_THAT(notes, ElementsAre("closed"));
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_P(PopupTest, ASecondRequestRefillsAndTheLanguageRedraws) {
  const auto first = popups().ShowLowMemoryPopup();
  // The same handle comes back: the open message is filled with the new request instead of a
  // second one being stacked on it.
  EXPECT_EQ(popups().ShowNotEnoughCurrencyMsg(CurrencyType::Gem, Note("shop")), first);
  Settle();
  EXPECT_THAT(ShownTexts(), ElementsAre("Not enough gems", "You need more \u2001 gems for this.", "Go to shop"));
  // The popup stays open during the change, so its title, message and button all have to be
  // written anew.
  LocalizationManager::Instance()->SetLanguage("es");
  Settle();
  EXPECT_THAT(ShownTexts(), ElementsAre("Faltan gemas", "Necesitas más \u2001 gemas.", "Ir a la tienda"))
      << "a message with a symbol in it, too";
  const InlineEmojiText& symbols = *first.As<MessagePopup>()->messageText->GetComponent<InlineEmojiText>();
  EXPECT_EQ(symbols.emojiImages().count(), 1) << "the symbol in its new place, the old one gone";
  TapText("Ir a la tienda");
  EXPECT_THAT(notes, ElementsAre("shop"));
}

TEST_P(PopupTest, ARefilledCountdownDialogCountsItsNewButtonsDownAndEndsOnTheirWords) {
  const auto ask = [&](const char* first, const char* second) {
    return popups().ShowMessagePopup(
        "CloudSavePopup", "", "cloudsave_msg", nullptr,
        {{Note(first), first, nullptr, 0, false}, {Note(second), second, nullptr, 0, false}}, nullptr, true);
  };
  const Handle<MessagePopup> dialog = ask("cloudsave_upload_btn", "cloudsave_download_btn");
  Advance(0.5);
  EXPECT_THAT(ShownTexts(), ElementsAre("Upload your progress, or replace it with what is in the cloud.", "2", "2"));
  // The button still shows its count in place of its words, so the tap must not run its action.
  TapText("2");
  EXPECT_TRUE(notes.empty()) << "not yet";
  EXPECT_EQ(ask("OK", "NO"), dialog) << "refilled in the middle of its countdown";
  // From the refill on, 1.2 s bring the count to 1, and another second, 2.2 s in all, brings the
  // words of the second request.
  Advance(1.2);
  EXPECT_THAT(ShownTexts(), ElementsAre("Upload your progress, or replace it with what is in the cloud.", "1", "1"));
  Advance(1);
  EXPECT_THAT(ShownTexts(), ElementsAre("Upload your progress, or replace it with what is in the cloud.", "OK", "No"));
  TapText("No");
  // The actions are replaced along with the words: the note of the first request's button must not
  // appear.
  EXPECT_THAT(notes, ElementsAre("NO"));
}

TEST_P(PopupTest, ADialogOffersOnlyTheButtonsItIsGiven) {
  // An empty label leaves its button out, even though an action is given for it.
  popups().ShowConfirmMessagePopup("shop", "", "", Note("yes"), "NO", Note("no"));
  Settle();
  EXPECT_THAT(ShownTexts(), ElementsAre("Shop", "No"));
  popups().ShowConfirmMessagePopup("shop", "", "", Note("yes"), "", Note("no"));
  Settle();
  EXPECT_THAT(ShownTexts(), ElementsAre("Shop"));
  // Unlike gems, energy gets no button to the shop, although the call passes an action for one.
  popups().ShowNotEnoughCurrencyMsg(CurrencyType::Stamina, Note("shop"));
  Settle();
  EXPECT_THAT(ShownTexts(),
              ElementsAre("Not enough energy", "Your crew needs a rest. Energy \u2001 comes back over time."));

  // This button runs its action and leaves the popup open, so the popup is still the current one
  // after the tap.
  const MessagePopupInfo::MessageButtonInfo stays(Note("stays"), "OK", nullptr, 0, false);
  const auto message = popups().ShowMessagePopup("shop", "", nullptr, {stays}, nullptr, true);
  Settle();
  TapText("OK");
  EXPECT_EQ(popups().CurrentPopup(), message);

  const Ref<ShopPackageConfig> gems = GameConfigManager::Instance()->shopPackageConfig["ledger_gems"];
  // No popup comes of this request, yet its last action runs, so a caller that goes on from there
  // is not left waiting.
  EXPECT_FALSE(popups().ShowFeaturedPackages({gems}, 1, nullptr, Note("ended")));
  EXPECT_THAT(notes, ElementsAre("stays", "ended"));
}

TEST_P(PopupTest, HidingAtOnceAndTwiceEndsOnceAndKeepsAnothersPicture) {
  // Lies beneath the message and holds a background request of its own, which the repeated hiding
  // below must not touch.
  popups().ShowRatingPopup();
  const auto message = popups().ShowMessagePopup("shop", "");
  message->playAnimation = false;
  message->popupInfo->onPopupHide = Note("hidden");
  popups().HidePopup(message);
  // Called again at once, and once more after the popup is gone. The requests go from 2 to 1;
  // giving one back per call would reach 0 and take the background from the rating popup.
  popups().HidePopup(message);
  Settle();
  popups().HidePopup(message);
  EXPECT_THAT(notes, ElementsAre("hidden"));
  EXPECT_EQ(UIPanelManager::Instance()->ShowCapBGCount(), 1);
}

TEST_P(PopupTest, TheLoadingPopupBlocksUntilItsTimeout) {
  for (const char* words : {"rating_msg", ""}) {
    const auto loading = popups().ShowLoadingPopup(Note("late"), words, 1);
    // While one is open, a second request only returns it. Its action and its 9 s are not taken
    // over: the popup still ends after 1.1 s with "late".
    EXPECT_EQ(popups().ShowLoadingPopup(Note("second"), words, 9), loading);
    PressBack();
    EXPECT_EQ(popups().CurrentPopup(), loading);
    Advance(1.1);
    EXPECT_FALSE(loading);
    // Hidden before its time is up, then left for 1.5 s, longer than its timeout of 1 s, to show
    // that the timeout no longer fires.
    popups().ShowLoadingPopup(Note("cancelled"), words, 1);
    popups().HideLoadingPopup();
    Advance(1.5);
  }
  // One "late" for each of the two passes of the loop, with words and without.
  EXPECT_THAT(notes, ElementsAre("late", "late"));
}

TEST_P(PopupTest, ARatingIsKeptAndThanked) {
  popups().ShowRatingPopup();
  Settle();
  TapOn("FewerStars");
  EXPECT_TRUE(PlayerSaveManager::Instance()->playerSave()->rated);
  EXPECT_THAT(ShownTexts(), ElementsAre("Thank you. We will keep making the islands better."));
}

using PopupFaultTest = ScreenTest;

TEST_F(PopupFaultTest, AMissingTemplateShowsNothing) {
  EXPECT_FALSE(popups().ShowPopup<MessagePopup>("Nowhere"));
  ExpectError("Nowhere doesnt exist");
}

TEST_F(PopupFaultTest, AChangeOfSceneShowsATipAndEndsWhoeverAwaits) {
  const Future<> waiting = RunTask(AwaitPopup(popups().ShowLowMemoryPopup()));
  SceneLoadingManager::Instance()->LoadScene("ui/empty_interface");
  RunFrames(3);
  // Only the length is compared, as the test does not fix which tip appears. The second load below
  // names the last stage played and can therefore expect exact words.
  EXPECT_GT(ShownTexts().back().size(), 30);
  EXPECT_TRUE(AdvanceUntil([] { return SceneLoadingManager::sceneLoaded(); }));
  // Asks for done() rather than succeeded(): what counts is that the waiting ends when its popup
  // goes with the old scene.
  EXPECT_TRUE(waiting.done());
  EXPECT_TRUE(ShownTexts().empty());

  PlayerSaveManager::Instance()->playerSave()->lastPlayingStageId = "Stage008";
  SceneLoadingManager::Instance()->LoadScene("ui/empty_interface");
  RunFrames(3);
  EXPECT_EQ(ShownTexts().back(), "A cinder slug burns hotter the longer it holds its stream. Make it stop early.")
      << "The last stage played has a tip of its own";
  EXPECT_TRUE(AdvanceUntil([] { return SceneLoadingManager::sceneLoaded(); }));
}

// Adds screen input to a running stage. StageTest has to stay the first base: bases are built in
// the order listed, and ScreenDriver is given a reference to the TestRun part of it.
class StagePopupTest : public StageTest, public ScreenDriver {
 protected:
  StagePopupTest() : ScreenDriver(static_cast<TestRun&>(*this)) {
    // Brings in the stage interface only if there is no popup manager yet, so that there are not
    // two of them.
    if (!PopupManager::Exists()) Instantiate(Assets::LoadTemplate("ui/stage_interface"));
  }
};

TEST_F(StagePopupTest, EachOpenPopupHoldsOnePause) {
  const SurvivalTimeManager& clock = *SurvivalTimeManager::Instance();
  for (bool passed : {false, true}) {
    SetTutorialPassed(passed);
    popups().ShowGameRewardPopup("shop", "", {});
    // The extra Show() on a popup that is already open must not count: two popups make 2 pauses,
    // not 3.
    popups().ShowMessagePopup("shop", "")->Show();
    Settle();
    EXPECT_EQ(clock.UIGamePauseCount(), 2);
    EXPECT_EQ(Time::scale(), 0);
    TapOn("CloseButton");
    TapText("OK");
    // Has to come back to 0 in the first round, or the second would start with a pause too many.
    EXPECT_EQ(clock.UIGamePauseCount(), 0);
    EXPECT_EQ(Time::scale(), 1);
  }
}

TEST_F(StagePopupTest, APopupClosedTwiceGivesBackOnlyItsOwnPause) {
  const SurvivalTimeManager& clock = *SurvivalTimeManager::Instance();
  const auto first = popups().ShowGameRewardPopup("shop", "", {});
  const Handle<MessagePopup> second = popups().ShowMessagePopup("shop", "");
  second->Show();
  Settle();
  ASSERT_EQ(clock.UIGamePauseCount(), 2);
  // Three calls by two ways for one popup. The count may only go from 2 to 1; a pause given back
  // per call would set the stage running under the second popup.
  first->HideThroughManager();
  first->HideThroughManager();
  first->Hide();
  Settle();
  EXPECT_EQ(clock.UIGamePauseCount(), 1);
  EXPECT_EQ(Time::scale(), 0) << "the other popup still holds the stage";
  second->HideThroughManager();
  Settle();
  EXPECT_EQ(clock.UIGamePauseCount(), 0);
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(StagePopupTest, ALoadingPopupTimesOutWhileItHoldsTheStage) {
  int lateCalls = 0;
  const auto loading = popups().ShowLoadingPopup({this, [&lateCalls] { ++lateCalls; }}, "", 1);
  Settle();
  EXPECT_EQ(Time::scale(), 0);
  // The scale is 0, so scaled time stands still. The timeout has to count time that the pause does
  // not stop, or the popup would hold the stage for ever.
  Advance(1);
  EXPECT_FALSE(loading);
  EXPECT_EQ(lateCalls, 1);
  EXPECT_EQ(Time::scale(), 1);
}

}  // namespace
}  // namespace tide
