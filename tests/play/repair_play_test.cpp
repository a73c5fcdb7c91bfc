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

}  // namespace
}  // namespace tide
