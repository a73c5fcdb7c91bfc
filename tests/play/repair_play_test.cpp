#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;

/// The dry spring of the fifth stage by taps: its display opens its repair, and the camp must pay for it.
TEST(RepairPlayTest, TheSpringsDisplayOpensItsRepairWhichTheCampCannotYetPayFor) {
  TemporaryFolder folder;
  std::string script = "until ui Hero_0\nwait 3\n";
  // Through the landing's dialogue.
  for (int page = 0; page < 6; ++page) script += "tap at 640 600\nwait 2.5\n";
  script += R"(
    tap entity dry_spring
    wait 1
    tap ui Follow
    wait 1.5
    tap ui dry_spring/Actions/Repair
    until text "Clear the spring" 3
    wait 1
    dump
    tap ui Recipe_0
    wait 0.5
    tap ui Produce
    wait 1
    dump)";
  const List<List<std::string>> dumps =
      Words(PlayScript(folder.path(), script, {.stage = "Stage005", .size = "1280x720"}));
  ASSERT_EQ(dumps.count(), 2);
  EXPECT_THAT(dumps[0], Contains("Repair")) << "the screen's title";
  EXPECT_THAT(dumps[1], Contains("0/8")) << "the stone that the camp has not yet gathered";
  EXPECT_THAT(dumps[1], Contains("The camp lacks the materials for this recipe."));
}

/// The fifth stage's landing view has the transformation facility right under the top bar, and the spring under the
/// objectives: the buttons over a facility keep below the bar, where a tap reaches them, but a panel covers the
/// displays over entities, so a tap on the objectives over the spring's button goes to the objectives.
TEST(RepairPlayTest, TheButtonsOverFacilitiesKeepBelowTheTopBarAndAPanelOverThemTakesTheTap) {
  TemporaryFolder folder;
  std::string script = "until ui Hero_0\nwait 3\n";
  for (int page = 0; page < 6; ++page) script += "tap at 640 600\nwait 2.5\n";
  script += R"(
    tap entity transformation_facility
    wait 1
    dump
    tap entity dry_spring
    wait 1
    dump
    tap ui dry_spring/Actions/Repair
    until text "Missions" 3
    dump)";
  const List<Json> dumps = PlayScript(folder.path(), script, {.stage = "Stage005", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 3);
  const auto actionsOf = [](const Json& dump, const std::string& entity) {
    return dump["controls"].items().Where([&](const Json& each) {
      return each["path"].AsText().find("/EntityHudPanel/" + entity + "/Actions/") != std::string::npos;
    });
  };
  const List<Json> facility = actionsOf(dumps[0], "transformation_facility");
  EXPECT_FALSE(facility.empty());
  for (const Json& action : facility) {
    EXPECT_FALSE(action.Contains("covered")) << action.ToString();
    // The top bar ends some 90 pixels down at this size.
    EXPECT_GT(action["y"].AsFloat(), 90) << action.ToString();
  }
  const List<Json> spring = actionsOf(dumps[1], "dry_spring");
  ASSERT_EQ(spring.count(), 1);
  EXPECT_TRUE(spring[0].Contains("covered")) << "the objectives lie over it: " << spring[0].ToString();
  EXPECT_TRUE(ShowsText(dumps[2], "Missions")) << "the objective under the finger opened the missions";
  EXPECT_FALSE(ShowsText(dumps[2], "Clear the spring")) << "the repair under the objectives took the tap";
}

/// A phone whose status bar takes the top of the screen moves the top bar down with the safe area: the buttons over the
/// transformation facility, right under the bar in the fifth stage's landing view, go down with it and take their taps.
TEST(RepairPlayTest, TheButtonsOverAFacilityKeepBelowTheTopBarWhereAPhoneTakesTheTopOfTheScreen) {
  TemporaryFolder folder;
  std::string script = "until ui Hero_0\nwait 3\n";
  for (int page = 0; page < 6; ++page) script += "tap at 640 600\nwait 2.5\n";
  script += R"(
    tap entity transformation_facility
    wait 1
    dump)";
  const List<Json> dumps =
      PlayScript(folder.path(), script, {.stage = "Stage005", .size = "1280x720", .safeInsets = "0,0,60,0"});
  ASSERT_EQ(dumps.count(), 1);
  const List<Json> actions = dumps[0]["controls"].items().Where([](const Json& each) {
    return each["path"].AsText().find("/EntityHudPanel/transformation_facility/Actions/") != std::string::npos;
  });
  EXPECT_EQ(actions.count(), 2) << "the upgrade and the transformation";
  for (const Json& action : actions) {
    EXPECT_FALSE(action.Contains("covered")) << "the top bar lies over it: " << action.ToString();
    // The top bar ends some 150 pixels down here.
    EXPECT_GT(action["y"].AsFloat(), 150) << action.ToString();
  }
}

}  // namespace
}  // namespace tide
