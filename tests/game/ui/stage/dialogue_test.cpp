/*
 * Plays dialogues in the stage's bubble and checks when a page is finished, when it turns and when
 * the dialogue is over. Open() fills the bubble through the panel and counts endings by callback;
 * tests then tap, press back or call NextMsg and read the page. Two things decide what a tap does:
 * whether the text is still being typed, and how long the bubble has been up. The typing option
 * lives in the player's save, so tests set it before they open the dialogue it should affect.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/triggers/params/flow_action_params.h"
#include "game/ui/framework/bubbles/actor_avatar_cell.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/stage/cut_scene_dialog_bubble.h"
#include "game/ui/stage/dialog_bubble_panel.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

/// The stage's own dialogue bubble, opened as the dialogue action opens it.
class DialogueTest : public StageTest, public ScreenDriver {
 protected:
  // StageTest is the first base and so is built before ScreenDriver, which needs the running test
  // handed to it here.
  DialogueTest() : StageTest("squad_stage"), ScreenDriver(static_cast<TestRun&>(*this)) {
    UIPanelManager::Instance()->ShowPanel<DialogBubblePanel>();
    SetTyping(true);
    // Well away from the last bubble that was hidden, which the run remembers.
    Advance(1.5);
  }

  // The saved option is the reverse of the argument: it turns the typing off.
  static void SetTyping(bool on) {
    PlayerSaveManager::Instance()->playerSave()->gameOptionsData.disableDialogTextScrolling = !on;
  }

  // Starts a dialogue and keeps its bubble in the fixture for the other helpers. The callback adds
  // to the count when the dialogue ends, which for an empty message list happens during this call.
  Handle<CutSceneDialogBubble> Open(List<std::string> msg, AvatarPosition side = AvatarPosition::DEFAULT) {
    DialogActionParams params;
    params.msg = std::move(msg);
    params.avatar = DialogActionParams::AvatarData{side, Color::white, "cook"};
    const Handle<DialogBubblePanel> panel = UIPanelManager::Instance()->GetPanel<DialogBubblePanel>();
    bubble = panel->AddBubble(UIBubble::BubbleType::cutScene).As<CutSceneDialogBubble>();
    bubble->SetDialogData(params, {this, [this] { ++ended; }}, true);
    RunFrames();
    return bubble;
  }

  // The page's whole text, even while only part of it has been typed out.
  std::string Page() const { return bubble->fullText; }
  // Tests the whole hierarchy, so a bubble under a hidden panel counts as closed too, as does one
  // never opened.
  bool Open() const { return bubble && bubble->object()->activeInHierarchy(); }

  Handle<CutSceneDialogBubble> bubble;
  // Opening a dialogue does not reset this; a test that needs a fresh count sets it to zero.
  int ended = 0;
};

TEST_F(DialogueTest, ATapFinishesThePageAndTurnsItOnlyAfterTheHoldOrAtTheThirdTap) {
  Open({"test_dialogue_story"});
  EXPECT_EQ(Page(), "Once upon a tide, a gull spoke.");
  EXPECT_FALSE(bubble->displayTextFinished);
  // The first tap completes the typing and leaves the page in place. The second comes too early to
  // turn it, and the third, after the wait, does.
  TapOn("Words");
  EXPECT_TRUE(bubble->displayTextFinished);
  EXPECT_TRUE(Shows("Once upon a tide, a gull spoke."));
  TapOn("Words");
  EXPECT_EQ(Page(), "Once upon a tide, a gull spoke.") << "within 2 s of opening";
  Advance(2);
  TapOn("Words");
  EXPECT_EQ(Page(), "It said: fish.");
  EXPECT_TRUE(bubble->nextSymbol->activeSelf());

  // A new dialogue at once after the last is hidden is held for the same while, then the first tap turns it.
  bubble->NextMsg();
  bubble->NextMsg();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Open());
  // With typing off the page is whole from the start, so the tap below is refused because of the
  // hold and not spent on finishing the text.
  SetTyping(false);
  Open({"test_dialogue_story"});
  TapOn("Words");
  EXPECT_EQ(Page(), "Once upon a tide, a gull spoke.") << "held back";
  EXPECT_LT(bubble->nextSymbol->GetComponent<Graphic>()->tint().a, 1) << "and its mark says it is not yet ready";
  Advance(2.5);
  EXPECT_EQ(bubble->nextSymbol->GetComponent<Graphic>()->tint().a, 1);
  TapOn("Words");
  EXPECT_EQ(Page(), "It said: fish.");
}

TEST_F(DialogueTest, APanelHiddenAndShownAgainAtOnceLetsThePageTurnAtOnce) {
  SetTyping(false);
  Open({"test_dialogue_story"});
  const Handle<DialogBubblePanel> panel = UIPanelManager::Instance()->GetPanel<DialogBubblePanel>();
  // Only a few frames pass between opening and the tap, without the longer Advance that other
  // tests use to sit out the hold. The page can turn only because hiding and showing the panel
  // lifted the wait.
  panel->HideContent();
  RunFrames();
  panel->ShowContent();
  RunFrames();
  TapOn("Words");
  EXPECT_EQ(Page(), "It said: fish.");
}

TEST_F(DialogueTest, PagesSplitAtEachBreakAndSpeakersTakeTurnsOnTheSides) {
  Open({"test_dialogue_story", "Bye."});
  const Handle<ActorAvatarCell> avatar = bubble->avatar;
  EXPECT_TRUE(avatar->object()->activeSelf());
  // The avatar's side is read from its place among its siblings. The handle is read again after
  // later dialogues, so it relies on the panel using the same bubble for them.
  const int leftSide = avatar->object()->siblingIndex();
  List<std::string> pages;
  // The limit of five is one more than the four pages expected: a surplus page would be caught,
  // and a dialogue that never ended could not hang the test.
  for (int page = 0; page < 5 && Open(); ++page) {
    pages.Add(Page());
    bubble->NextMsg();
  }
  EXPECT_EQ(pages, (List<std::string>{"Once upon a tide, a gull spoke.", "It said: fish.", "Then it left.", "Bye."}));
  EXPECT_EQ(ended, 1);

  // With the default position, this second dialogue takes the other side from the first. The next
  // one names its side and gets it, whoever's turn it is.
  Open({"Bye."});
  EXPECT_NE(avatar->object()->siblingIndex(), leftSide);
  Open({"Bye."}, AvatarPosition::LEFT);
  EXPECT_EQ(avatar->object()->siblingIndex(), leftSide);

  // No pages at all: the dialogue is over before it shows anything.
  ended = 0;
  Open({});
  EXPECT_EQ(ended, 2) << "the one left open, and the empty one";
}

TEST_F(DialogueTest, TheSwitchShowsPagesWholeAndTheBackKeyTurnsThemAtOnce) {
  Open({"test_dialogue_story"});
  EXPECT_EQ(bubble->disableTextScrollingBtn->GetComponentInChildren<SpriteSwitch>()->CurrentIndex(), 0);
  // One tap does three things: it completes the page being typed, stores the option in the save
  // and flips the switch's picture from 0 to 1.
  TapOn("Typing");
  EXPECT_TRUE(bubble->displayTextFinished);
  EXPECT_TRUE(PlayerSaveManager::Instance()->playerSave()->gameOptionsData.disableDialogTextScrolling);
  EXPECT_EQ(bubble->disableTextScrollingBtn->GetComponentInChildren<SpriteSwitch>()->CurrentIndex(), 1);

  // Unlike a tap this early, the back key is not held back, and the next page appears whole
  // because the option is now stored.
  PressBack();
  EXPECT_EQ(Page(), "It said: fish.");
  EXPECT_TRUE(bubble->displayTextFinished) << "shown whole at once";
}

}  // namespace
}  // namespace tide
