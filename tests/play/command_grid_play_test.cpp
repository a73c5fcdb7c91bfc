#include "engine/base/files.h"
#include "support/program.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Gull Cove played by taps: a hero's skill on the grid, wood gathered, a palisade placed from building mode, stone
/// gathered, and the base upgraded from its command on the grid.
class CommandGridPlayTest : public testing::Test {
 protected:
  List<Json> Play(const std::string& script) {
    Files::Write(folder.path() + "/script", script);
    const ProgramResult result = RunProgram(
        fmt::format("cd {} && tidecamp --headless --data-dir data --stage Stage003 --script script", folder.path()));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, Not(HasSubstr("error:")));
    return Split(result.output, "\n")
        .Where([](const std::string& line) { return line.starts_with("{"); })
        .Select([](const std::string& line) { return Json::Parse(line); });
  }

  static bool HasEntity(const Json& dump, const std::string& id) {
    return dump["entities"].items().Any([&](const Json& each) { return each["id"].AsText() == id; });
  }
  static bool ShowsText(const Json& dump, const std::string& text) {
    return dump["texts"].items().Any([&](const Json& each) { return each["text"].AsText() == text; });
  }
  static bool Enabled(const Json& dump, const std::string& pathEnd) {
    return dump["controls"].items().Any(
        [&](const Json& each) { return each["path"].AsText().ends_with(pathEnd) && !each.Contains("disabled"); });
  }

  TemporaryFolder folder;
};

TEST_F(CommandGridPlayTest, APalisadeAndABaseUpgradeAreAllTaps) {
  const List<Json> dumps = Play(R"(
    until entity forager 60
    wait 2
    tap entity forager
    wait 0.5
    dump
    tap at 393 511
    wait 28
    tap ui cut_scene_bubble(Clone)
    wait 1
    tap ui cut_scene_bubble(Clone)
    wait 1
    tap ui cut_scene_bubble(Clone)
    wait 40
    tap ui Build/Button
    wait 0.5
    tap text "Defence"
    wait 0.5
    tap ui Building_0
    wait 1
    tap ui Confirm
    wait 1
    tap ui BuildingModePanel/Area/Exit
    wait 6
    dump
    tap entity fisher
    wait 0.5
    tap at 327 365
    wait 60
    tap entity transformation_facility
    wait 1
    tap ui Command_3/Plate
    wait 1
    tap ui UpgradeButton
    wait 40
    dump)");
  ASSERT_EQ(dumps.count(), 3);
  EXPECT_TRUE(Enabled(dumps[0], "Command_4/Plate")) << "the hero's skill is ready";
  EXPECT_TRUE(HasEntity(dumps[1], "palisade"));
  EXPECT_TRUE(HasEntity(dumps[2], "base_station2"));
  EXPECT_TRUE(ShowsText(dumps[2], "0/3")) << "the bigger base has a third builder";
}

}  // namespace
}  // namespace tide
