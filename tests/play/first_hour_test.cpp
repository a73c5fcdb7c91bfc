#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// A new player's first hour, by taps alone, on one data folder for all the runs of a test.
class FirstHourTest : public testing::Test {
 protected:
  /// Each `dump` of the script.
  List<Json> Play(const std::string& script) { return PlayScript(folder.path(), script, {.size = "1280x720"}); }

  /// How far apart the cook and the base are on the screen.
  static float CookToBase(const Json& dump) {
    const auto place = [&](const char* id) {
      const Json entity = dump["entities"].items().Find([&](const Json& each) { return each["id"].AsText() == id; });
      return Vec2{static_cast<float>(entity["x"].AsInt()), static_cast<float>(entity["y"].AsInt())};
    };
    const Vec2 offset = place("cook") - place("base_station1");
    return std::hypot(offset.x, offset.y);
  }

  TemporaryFolder folder;
};

// A page of dialogue takes a tap to finish its words and two more to go on.
constexpr const char* kOnePage = R"(
    wait 1.5
    tap at 640 600
    wait 1.5
    tap at 640 600
    wait 1.5
    tap at 640 600
    wait 1.5
)";
constexpr const char* kNextPage = R"(
    tap at 640 600
    wait 1.5
)";

// The title, and on the first start the opening.
constexpr const char* kTitle = R"(
    until ui TitlePage/Start
    wait 5
    tap ui TitlePage/Start
    until ui OpeningPage/Skip
    tap ui OpeningPage/Skip
)";

// Driftwood Spit: the woodcutter is chosen, walks to the marker, gathers and fights, where the tutorial points.
constexpr const char* kSpit = R"(
    until entity woodcutter 60
    wait 2
    dump
)";
constexpr const char* kSpitPlay = R"(
    tap entity woodcutter
    wait 1
    tap at 405 425
    wait 8
    tap at 476 478
    until text "The sand's moving down there. That's no driftwood..." 60
)";
constexpr const char* kSpitFight = R"(
    until entity crab 10
    wait 1
    tap entity crab
    until text "Drive off the crab" 5
    wait 20
)";
constexpr const char* kSpitWon = R"(
    until ui ResultPanel/Frame/Buttons/Next 20
    wait 6
    dump
    tap ui ResultPanel/Frame/Buttons/Next
    until text "Smoke Point" 5
    wait 1
    tap text "Begin"
)";

// Smoke Point: both heroes chosen by a drag over their cards, a look around by a drag of the ground, a palisade from
// the building plans, then a dish that the cook is sent to make.
constexpr const char* kPoint = R"(
    until entity cook 60
    wait 2
)";
constexpr const char* kPointPlay = R"(
    until text "Two heroes now. Drag a finger across their cards to choose both at once." 5
    drag ui Heroes/Hero_0 to ui Heroes/Hero_1
    until text "Drag the ground by the camp to look around the point." 5
    drag at 605 330 to at 405 330
    wait 1
    tap at 801 651
    wait 1
    tap at 236 145
    wait 1
    tap at 308 323
    wait 1
    tap ui Confirm(Tutorial)
    wait 1
    tap ui Exit(Tutorial)
    until entity palisade 60
    wait 2
    tap entity cooking_facility1
    wait 1
    tap ui Cooking(Tutorial)
    wait 1
    tap ui cook_berry_mash(Tutorial)
    wait 1
    tap ui Produce(Tutorial)
    wait 1
    tap ui CloseButton(Tutorial)
    wait 1
    tap entity cooking_facility1
    until text "By day the squad gathers. At night creatures come for the camp: keep the heroes by the fence." 5
    wait 1
    tap at 640 360
    until text "Cook a berry mash in the kitchen" 5
    wait 20
)";
constexpr const char* kPointWon = R"(
    # After supper the woodcutter's words on a second palisade, read with the cook's, give it a moment before the end.
    until ui ResultPanel/Frame/Buttons/Collect 60
    wait 6
    dump
    tap ui ResultPanel/Frame/Buttons/Collect
    until ui Play 60
    wait 2
    dump
    until text "Recruit Island is the squad's home between voyages. New heroes come ashore here; then pick a voyage and set sail." 5
    tap text "OK"
    wait 1
)";

// Smoke Point's challenge: after supper, while the woodcutter's words hold the stage open, a second palisade from the
// plans, moved by a tap on the ground.
constexpr const char* kPointSecondPalisade = R"(
    wait 1.5
    tap at 640 600
    until text "There's wood in the store for a second palisade, if we want one before we turn in." 5
    wait 2.5
    tap at 640 600
    wait 1
    tap ui Build/Button
    wait 0.5
    tap text "Defence"
    wait 0.5
    tap ui Building_0
    wait 1
    dump
    tap at 560 470
    wait 0.5
    dump
    tap ui Confirm
    wait 1
    tap ui BuildingModePanel/Area/Exit
    until ui ResultPanel/Frame/Buttons/Collect 60
    wait 6
    tap ui ResultPanel/Frame/Buttons/Collect
    until ui Play 60
)";

// The hub: the free first call, a level for the woodcutter, and the way to the third stage, each where the
// tutorial points.
constexpr const char* kHub = R"(
    tap ui Shop(Tutorial)
    wait 1
    tap ui DrawTab(Tutorial)
    wait 1
    tap ui tutorial_gacha(Tutorial)
    wait 1
    tap ui Button_0(Tutorial)
    wait 4
    tap at 640 360
    until ui GachaRewardPopup(Clone)/Back 15
    wait 1
    dump
    tap ui GachaRewardPopup(Clone)/Back
    wait 2
)";
constexpr const char* kHubOn = R"(
    tap ui Back(Tutorial)
    wait 1
    tap ui Heroes(Tutorial)
    wait 1
    tap ui woodcutter(Tutorial)
    wait 1
    tap ui Info(Tutorial)
    wait 1
    tap ui LevelUp(Tutorial)
    wait 1
    tap ui Enhance(Tutorial)
    wait 4
    dump
    tap ui Back(Tutorial)
    wait 1
    tap ui Back(Tutorial)
    wait 1
    tap ui Play(Tutorial)
    wait 1
    tap ui Story(Tutorial)
    wait 2
    tap ui Marker(Tutorial)
    wait 2
    dump
    tap ui Start(Tutorial)
)";

// Gull Cove: the cook is sent off down the beach, and the game is left in mid-stage.
constexpr const char* kCove = R"(
    until entity cook 60
    wait 4
    dump
    tap entity cook
    wait 1
    tap at 350 400
    wait 45
    dump
)";

// A later start: the title leads to the hub, whose gifts are now due, and the story offers to carry on.
const std::string kBackToTheCove = R"(
    until ui TitlePage/Start
    wait 5
    tap ui TitlePage/Start
    until ui Play 60
)" + std::string(kHubGifts) + R"(
    tap ui Play
    until text "Where to?"
    tap ui Story
    until text "Carry on" 5
    tap text "Carry on"
    until entity cook 60
    wait 4
    dump
)";

TEST_F(FirstHourTest, ANewcomerIsLedByTapsFromTheTitleToTheThirdStageAndResumesItAfterARestart) {
  const std::string talk = std::string(kOnePage) + kNextPage;
  const List<Json> played =
      Play(std::string(kTitle) + kSpit + talk + kSpitPlay + kOnePage + kSpitFight + kOnePage + kSpitWon + kPoint +
           kOnePage + kOnePage + kOnePage + kPointPlay + kOnePage + kPointWon + kHub + kHubOn + kCove);
  ASSERT_EQ(played.count(), 9);
  EXPECT_THAT(Words(played[0]), Contains(HasSubstr("Just me and the camp"))) << "the opening leads into stage 1";
  EXPECT_THAT(Words(played[1]), Contains(HasSubstr("Driftwood Spit")));
  EXPECT_THAT(Words(played[2]), Contains(HasSubstr("Smoke Point")));
  EXPECT_THAT(Words(played[3]), Contains("Set sail")) << "the second stage leads to the hub";
  EXPECT_THAT(Words(played[4]), Contains("New!")) << "the first call brings a hero";
  EXPECT_THAT(Words(played[5]), Contains("2")) << "the woodcutter's new level";
  EXPECT_THAT(Words(played[6]), AllOf(Contains("5"), Not(Contains("0"))))
      << "the copy of Begin is taken once the stage's card shows its cost";
  EXPECT_EQ(played[7]["scene"].AsText(), "Stage003");
  EXPECT_GT(CookToBase(played[8]), CookToBase(played[7]) + 100) << "the cook went off down the beach";

  const List<Json> resumed = Play(kBackToTheCove);
  ASSERT_EQ(resumed.count(), 1);
  EXPECT_EQ(resumed[0]["scene"].AsText(), "Stage003");
  EXPECT_NEAR(CookToBase(resumed[0]), CookToBase(played[8]), 20) << "the stage goes on where it was left";
}

TEST_F(FirstHourTest, SmokePointsTwoPalisadesCanBeMetAfterTheTutorialHasMovedOn) {
  const List<Json> dumps =
      Play(std::string(kTitle) + kSpit + kOnePage + kNextPage + kSpitPlay + kOnePage + kSpitFight + kOnePage +
           kSpitWon + kPoint + kOnePage + kOnePage + kOnePage + kPointPlay + kPointSecondPalisade);
  ASSERT_GE(dumps.count(), 2);
  // The plan's tick follows the plan, which a tap on the ground moves, as the building hint says.
  const Json before = FindControl(dumps[dumps.count() - 2], "EntityHudPanel//Actions/Confirm");
  const Json after = FindControl(dumps[dumps.count() - 1], "EntityHudPanel//Actions/Confirm");
  ASSERT_FALSE(before.isNull());
  ASSERT_FALSE(after.isNull());
  EXPECT_GT(
      Distance(Vec2(before["x"].AsFloat(), before["y"].AsFloat()), Vec2(after["x"].AsFloat(), after["y"].AsFloat())),
      20);
  const Json progress = ReadSavedProfile(folder.path() + "/data")["stageProgressData"]["Stage002"];
  ASSERT_FALSE(progress.isNull());
  EXPECT_TRUE(progress["cleared"].AsBool());
  EXPECT_THAT(progress["claimedAchievementIds"].items().Select([](const Json& id) { return id.AsText(); }),
              Contains("two_fences"));
}

TEST_F(FirstHourTest, AStartAfterTheFreeCallGoesOnWithTheHeroes) {
  const std::string talk = std::string(kOnePage) + kNextPage;
  Play(std::string(kTitle) + kSpit + talk + kSpitPlay + kOnePage + kSpitFight + kOnePage + kSpitWon + kPoint +
       kOnePage + kOnePage + kOnePage + kPointPlay + kOnePage + kPointWon + kHub);
  const List<Json> again = Play(R"(
    until ui TitlePage/Start
    wait 5
    tap ui TitlePage/Start
    until text "Open the heroes." 60
    dump)");
  ASSERT_EQ(again.count(), 1);
  EXPECT_THAT(Words(again[0]), Not(Contains(HasSubstr("first call is free")))) << "the spent call is not offered again";
}

TEST_F(FirstHourTest, AStageOfTheTutorialOpenedByItselfBeginsAtItsFirstStep) {
  const ProgramResult result =
      RunScript(folder.path(),
                std::string(kPoint) + kOnePage + kOnePage + kOnePage +
                    "until text \"Two heroes now. Drag a finger across their cards to choose both "
                    "at once.\" 5",
                {.stage = "Stage002", .size = "1280x720"});
  EXPECT_EQ(result.status, 0) << result.output;
}

/// The map looked at while the woodcutter carries the wood home is still open when the crab comes out: the lesson that
/// points at the crab closes it, so that the crab is there to be tapped and the spit goes on.
TEST_F(FirstHourTest, TheCrabLessonClosesAMapLeftOpenOverTheSpit) {
  const std::string play = std::string(kSpit) + kOnePage + kNextPage + R"(
    tap entity woodcutter
    wait 1
    tap at 405 425
    wait 8
    tap at 476 478
    wait 1
    tap ui Minimap/Opener/Area/Toggle
    wait 1
    dump
    until text "The sand's moving down there. That's no driftwood..." 60
)" + kOnePage + R"(
    until text "Tap the crab to attack it. Heroes fight on until it falls." 5
    wait 1
    dump
    tap entity crab
    wait 2
    dump
)";
  const List<Json> dumps = PlayScript(folder.path(), play, {.stage = "Stage001", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 4);
  EXPECT_TRUE(ShowsControl(dumps[1], "Minimap/Screen/Map/Area/Close")) << "the map is open as the wood comes in";
  EXPECT_FALSE(ShowsControl(dumps[2], "Minimap/Screen/Map/Area/Close")) << "the lesson shows the spit";
  EXPECT_THAT(Words(dumps[3]), Not(Contains(HasSubstr("Tap the crab")))) << "the crab was tapped";
  EXPECT_GT(dumps[3]["timeScale"].AsFloat(), 0) << "and the spit goes on";
}

/// Around supper on Smoke Point the lesson keeps the player on it: the building plans wait, and the map's flag stands
/// over the kitchen until the cook is at work.
TEST_F(FirstHourTest, SmokePointsSupperLessonHoldsTheBuildButtonAndFlagsTheKitchen) {
  const std::string pages = std::string(kOnePage) + kOnePage + kOnePage;
  std::string play = kPointPlay;
  // Up to the kitchen's first tap, and a look; then supper to its end.
  const size_t kitchen = play.find("tap entity cooking_facility1");
  play.insert(kitchen, "dump\n    ");
  play += "dump\n";
  const List<Json> dumps =
      PlayScript(folder.path(), std::string(kPoint) + pages + play, {.stage = "Stage002", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 2);
  const auto flags = [](const Json& dump) {
    return dump["entities"].items().CountIf(
        [](const Json& each) { return each["id"].AsText() == "maplocation_indicator"; });
  };
  EXPECT_FALSE(ShowsControl(dumps[0], "Build/Button")) << "no building plans during supper";
  EXPECT_EQ(flags(dumps[0]), 1) << "the flag over the camp and its kitchen";
  EXPECT_THAT(Words(dumps[0]), Contains(HasSubstr("the food at the top runs down every hour")));
  EXPECT_EQ(flags(dumps[1]), 0) << "supper is cooking: the flag is down";
}

/// While the cook goes to supper, Smoke Point's night lesson shows its page with the point standing still. Left with
/// the page open and taken up again, the stage shows the same page, and a tap lets the point go on.
TEST_F(FirstHourTest, SmokePointsNightLessonHoldsThePointStillAndComesBackWithTheStage) {
  constexpr const char* kLesson =
      "By day the squad gathers. At night creatures come for the camp: keep the heroes by the fence.";
  const std::string pages = std::string(kOnePage) + kOnePage + kOnePage;
  std::string play = kPointPlay;
  play = play.substr(0, play.find("    wait 1\n    tap at 640 360")) + "    wait 2\n    dump\n    wait 3\n    dump\n";
  const List<Json> left =
      PlayScript(folder.path(), std::string(kPoint) + pages + play, {.stage = "Stage002", .size = "1280x720"});
  ASSERT_EQ(left.count(), 2);
  for (const Json& dump : left) {
    EXPECT_TRUE(ShowsText(dump, kLesson));
    EXPECT_TRUE(ShowsText(dump, "Tap anywhere to go on")) << "under the page";
    EXPECT_EQ(dump["timeScale"].AsFloat(), 0) << "the point stands still";
  }
  EXPECT_NEAR(CookToBase(left[1]), CookToBase(left[0]), 2) << "the cook waits with it";

  const List<Json> resumed = PlayScript(folder.path(),
                                        fmt::format(R"(
    until text "{}" 60
    wait 2
    dump
    tap at 640 360
    wait 4
    dump
)",
                                                    kLesson),
                                        {.stage = "Stage002", .size = "1280x720"});
  ASSERT_EQ(resumed.count(), 2);
  EXPECT_TRUE(ShowsText(resumed[0], "Tap anywhere to go on")) << "the lesson comes back where it was left";
  EXPECT_EQ(resumed[0]["timeScale"].AsFloat(), 0);
  EXPECT_NEAR(CookToBase(resumed[0]), CookToBase(left[1]), 20) << "with the stage as it was";
  EXPECT_FALSE(ShowsText(resumed[1], "Tap anywhere to go on"));
  EXPECT_FALSE(ShowsText(resumed[1], kLesson));
  EXPECT_GT(resumed[1]["timeScale"].AsFloat(), 0) << "a tap lets the point go on";
  EXPECT_THAT(Words(resumed[1]), Contains(HasSubstr("Cook a berry mash in the kitchen")));
}

}  // namespace
}  // namespace tide
