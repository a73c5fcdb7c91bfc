#include "app/screen_survey.h"
#include "support/game_test.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"
#include "support/stage_run.h"
#include "support/touch.h"

namespace tide {
namespace {

using testing::Contains;
using testing::Not;

/// Plays the hub through the real program, on one data folder for all the runs of a test.
class HubPlayTest : public testing::Test {
 protected:
  /// The words on screen at each `dump` of the script.
  List<List<std::string>> Play(const std::string& script) {
    return Words(PlayScript(folder.path(), script, {.stage = "recruitIslandScene"}));
  }

  TemporaryFolder folder;
};

TEST_F(HubPlayTest, GiftsAreCollectedOnceAndAChosenLanguageStays) {
  const List<List<std::string>> first = Play(std::string(kHubGifts) + R"(
    dump
    tap ui Missions
    until text "This week"
    dump
    back
    wait 1
    tap ui Settings
    until text "Graphics"
    tap ui Low
    tap ui Languages
    wait 0.5
    tap text "Español"
    wait 1
    back
    wait 1
    dump)");
  ASSERT_EQ(first.count(), 3);
  EXPECT_THAT(first[0], Contains("Set sail"));
  EXPECT_THAT(first[1], Contains("Today"));
  EXPECT_THAT(first[2], Contains("Zarpar"));

  const List<List<std::string>> again = Play(R"(
    until ui Play
    wait 2
    dump)");
  ASSERT_EQ(again.count(), 1);
  EXPECT_THAT(again[0], Contains("Zarpar")) << "Nothing is due a second time today, and the language is kept";
  EXPECT_THAT(again[0], Not(Contains("Recompensa")));
}

TEST_F(HubPlayTest, TheStoryLeadsFromTheMainViewIntoAStage) {
  const List<List<std::string>> played = Play(std::string(kHubGifts) + R"(
    tap ui Play
    until text "Where to?"
    tap ui Story
    until ui Stage_0/Marker
    wait 1.5
    tap ui Stage_0/Marker
    until ui StageInfoPanel/Area/Info/Start
    dump
    tap ui StageInfoPanel/Area/Info/Start
    until entity woodcutter 60
    dump)");
  ASSERT_EQ(played.count(), 2);
  EXPECT_THAT(played[0], Contains("Driftwood Spit")) << "a new camp has only the first stage open";
  EXPECT_THAT(played[1], Not(Contains("Set sail"))) << "The hub's menus are gone with the hub";
}

/// The hub in the test's own process, entered as `--stage` enters it after start-up.
class HubInProcessTest : public GameTest, public StageDriver {
 protected:
  HubInProcessTest() : StageDriver(static_cast<TestRun&>(*this)) { NoteAdLayerReadiness(*this); }
};

TEST_F(HubInProcessTest, ItsMainViewOpensAtOnceAndIsSurveyedAndTappedAsInTheProgram) {
  EnterStage("recruitIslandScene");
  Advance(1);
  const Json dump = ScreenSurvey().ToJson();
  for (const char* control :
       {"MainOptionPanel/Main/Play", "MainOptionPanel/Main/Left/Heroes", "MainOptionPanel/Main/Settings"}) {
    const Json found = FindControl(dump, control);
    ASSERT_FALSE(found.isNull()) << control << " in " << dump.ToString();
    EXPECT_FALSE(found.Contains("covered")) << control;
  }
  EXPECT_TRUE(ShowsText(dump, "Set sail"));
  Tap(*this, *ScreenSurvey().FindObject("MainOptionPanel/Main/Play"));
  EXPECT_TRUE(AdvanceUntil([] { return ScreenSurvey().FindText("Where to?").has_value(); }, 3));
  EXPECT_THAT(errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tide
