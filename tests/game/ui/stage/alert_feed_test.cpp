/*
 * Checks the short list of alert lines: which posts are dropped, how lines age and move up, how
 * the background fades and what the button of an attack line does. Messages enter through
 * ShowMessage with words and optionally an id, a repeat interval, a button type and a target; the
 * tests read them back from the line boxes. Only the top line ages, so the times add up line by
 * line, and Advance moves them on.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/stage/alert_info_ui.h"
#include "game/ui/stage/game_info_panel.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/registry/entity_manager.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using ButtonType = AlertInfoUI::AlertInfoBoxButtonType;

/// The feed of the stage's top bar. A line stays 5 s on top and fades in 1 s.
class AlertFeedTest : public StageTest, public ScreenDriver {
 protected:
  AlertFeedTest() : StageTest("squad_stage"), ScreenDriver(static_cast<TestRun&>(*this)) {
    // The panel is shown before the feed is fetched, and the boxes are taken from the feed after
    // that.
    UIPanelManager::Instance()->ShowPanel<GameInfoPanel>();
    feed = AlertInfoUI::instance();
    lines = feed->alertInfoBoxList();
  }

  /// The words of the lines on show, from the top.
  List<std::string> Shown() const {
    // Boxes without a line are switched off, so only active ones count; the order of the list is
    // the order on the screen.
    return lines.Where([](Handle<AlertInfoBox> line) { return line->object()->activeSelf(); })
        .Select([](Handle<AlertInfoBox> line) { return line->infoText->text(); });
  }

  Handle<AlertInfoUI> feed;
  List<Handle<AlertInfoBox>> lines;
};

TEST_F(AlertFeedTest, ARepeatWithinItsIntervalIsDroppedWhileListedAndLinesWithoutIdNeverAre) {
  ASSERT_EQ(lines.count(), 5);
  feed->ShowMessage("Food is short", "food");
  feed->ShowMessage("Food is short", "food");
  feed->ShowMessage("A crab!");
  feed->ShowMessage("A crab!");
  EXPECT_EQ(Shown(), (List<std::string>{"Food is short", "A crab!", "A crab!"}));

  // Faded out and gone before its 10 s are up, it may come back at once.
  Advance(6.2);
  // 6.2 s cover the 5 s and the 1 s of fading of the top line alone. The two below it start their
  // own time only once they reach the top.
  EXPECT_EQ(Shown(), (List<std::string>{"A crab!", "A crab!"}));
  feed->ShowMessage("Food is short", "food");
  EXPECT_EQ(Shown().back(), "Food is short");

  // Posted again after its interval while it is still listed: it moves to the end.
  feed->ShowMessage("The tide turns", "tide", 1);
  // Longer than the interval of 1 s, but well short of the 5 s of the line now on top, so no line
  // leaves in the meantime.
  Advance(1.2);
  feed->ShowMessage("The tide turns again", "tide", 1);
  EXPECT_EQ(Shown(), (List<std::string>{"A crab!", "A crab!", "Food is short", "The tide turns again"}));
}

TEST_F(AlertFeedTest, ASixthLinePushesTheOldestOutAndTheRestMoveUpWithTheirButtons) {
  const Handle<Entity> camp = EntityManager::Instance()->BaseStation();
  feed->ShowMessage("One");
  feed->ShowMessage("The camp is under attack!", "attack", 0, ButtonType::BeingAttacked, camp);
  // Fills the five boxes, so that the next line has to push one out.
  for (const char* line : {"Three", "Four", "Five"}) feed->ShowMessage(line);
  EXPECT_TRUE(lines[1]->button->object()->activeSelf());
  EXPECT_FALSE(lines[0]->button->object()->activeSelf());

  feed->ShowMessage("Six");
  EXPECT_EQ(Shown(), (List<std::string>{"The camp is under attack!", "Three", "Four", "Five", "Six"}));
  // The contents move and the boxes stay: the button now shows in box 0, and box 1, which had it,
  // must switch it off for "Three".
  EXPECT_TRUE(lines[0]->button->object()->activeSelf());
  EXPECT_FALSE(lines[1]->button->object()->activeSelf());
  // The cycle started again for the new top line.
  Advance(5.5);
  // At 5.5 s the top line is halfway through its fade and still listed; at 6.2 s it has gone.
  EXPECT_EQ(Shown().count(), 5);
  Advance(0.7);
  EXPECT_EQ(Shown().front(), "Three");
}

TEST_F(AlertFeedTest, TheBackgroundFadesWithALastLineAndStaysBehindTwo) {
  feed->ShowMessage("One");
  feed->ShowMessage("Two");
  Advance(5.5);
  EXPECT_FLOAT_EQ(feed->textBgImage->tint().a, 1) << "while two lines are listed";
  Advance(6);
  EXPECT_EQ(Shown(), (List<std::string>{"Two"}));
  // At 11.5 s in all: "One" left at 6 s, "Two" was on top until 11 s and is now half faded, and
  // the background goes with it as no other line is left.
  EXPECT_LT(feed->textBgImage->tint().a, 0.9f);
  Advance(1);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FLOAT_EQ(feed->textBgImage->tint().a, 0);
}

TEST_F(AlertFeedTest, AnAttackLineFliesTheCameraThereThenJumps) {
  const Handle<Entity> camp = EntityManager::Instance()->BaseStation();
  CameraGestureControl& camera = *CameraGestureControl::Instance();
  feed->ShowMessage("The camp is under attack!", "attack", 0, ButtonType::BeingAttacked, camp);
  const Vec3 start = camera.position();
  TapOn("Fly");
  Advance(0.1);
  EXPECT_NE(camera.position(), start);
  // After 0.1 s the camera has left its start but is still away from the camp, which tells a
  // flight from a jump.
  EXPECT_GT(Distance(camera.position(), camp->position()), 0.5f) << "on its way";
  Advance(0.6);
  // The resting place is noted and compared below, rather than the camp's own position.
  const Vec3 there = camera.position();

  // Back to the start, so that the second press has the same way to go. No time passes after it:
  // the camera has to be there within the tap.
  camera.object()->SetPosition(start);
  TapOn("Fly");
  EXPECT_LT(Distance(camera.position(), there), 0.01f) << "at once";
}

}  // namespace
}  // namespace tide
