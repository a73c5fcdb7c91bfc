#include "engine/base/files.h"
#include "support/program.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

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
  Files::Write(folder.path() + "/script", script);
  const ProgramResult result = RunProgram(fmt::format(
      "cd {} && tidecamp --headless --size 1280x720 --data-dir data --stage Stage005 --script script", folder.path()));
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_THAT(result.output, Not(HasSubstr("error:")));
  const List<List<std::string>> dumps =
      Split(result.output, "\n")
          .Where([](const std::string& line) { return line.starts_with("{"); })
          .Select([](const std::string& line) {
            return Json::Parse(line)["texts"].items().Select([](const Json& each) { return each["text"].AsText(); });
          });
  ASSERT_EQ(dumps.count(), 2);
  EXPECT_THAT(dumps[0], Contains("Repair")) << "the screen's title";
  EXPECT_THAT(dumps[1], Contains("0/8")) << "the stone that the camp has not yet gathered";
  EXPECT_THAT(dumps[1], Contains("The camp lacks the materials for this recipe."));
}

}  // namespace
}  // namespace tide
