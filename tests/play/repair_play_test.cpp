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

/// The fifth stage's landing view has the spring and the transformation facility right under the top bar: their
/// buttons must stand where a tap reaches them without moving the camera first.
TEST(RepairPlayTest, TheButtonsOverFacilitiesUnderTheTopBarAreTappedWhereTheyStand) {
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
    until text "Clear the spring" 3
    dump)";
  const List<Json> dumps = PlayScript(folder.path(), script, {.stage = "Stage005", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 3);
  // The top bar ends some 90 pixels down at this size.
  const auto actionsOf = [](const Json& dump, const std::string& entity) {
    return dump["controls"].items().Where([&](const Json& each) {
      return each["path"].AsText().find("/EntityHudPanel/" + entity + "/Actions/") != std::string::npos;
    });
  };
  for (const auto& [dump, entity] : {std::pair(0, "transformation_facility"), std::pair(1, "dry_spring")}) {
    const List<Json> actions = actionsOf(dumps[dump], entity);
    EXPECT_FALSE(actions.empty()) << entity;
    for (const Json& action : actions) {
      EXPECT_FALSE(action.Contains("covered")) << action.ToString();
      EXPECT_GT(action["y"].AsFloat(), 90) << action.ToString();
    }
  }
  EXPECT_TRUE(ShowsText(dumps[2], "Clear the spring")) << "the repair screen opened";
}

}  // namespace
}  // namespace tide
