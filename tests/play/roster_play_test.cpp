#include "engine/base/files.h"
#include "support/program.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Plays the hub's roster through the real program, on one data folder for all the runs of a test.
class RosterPlayTest : public testing::Test {
 protected:
  /// The words on screen at each `dump` of the script.
  List<List<std::string>> Play(const std::string& script) {
    Files::Write(folder.path() + "/script", script);
    const ProgramResult result = RunProgram(fmt::format(
        "cd {} && tidecamp --headless --data-dir data --stage recruitIslandScene --script script", folder.path()));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, Not(HasSubstr("error:")));
    return Split(result.output, "\n")
        .Where([](const std::string& line) { return line.starts_with("{"); })
        .Select([](const std::string& line) {
          return Json::Parse(line)["texts"].items().Select([](const Json& each) { return each["text"].AsText(); });
        });
  }

  TemporaryFolder folder;
};

TEST_F(RosterPlayTest, AHeroLeftOutOfTheSquadStaysOutAfterARestart) {
  const List<List<std::string>> first = Play(R"(
    until ui Play
    wait 1
    back
    wait 2.5
    tap text "OK"
    wait 1
    back
    wait 2.5
    tap text "OK"
    wait 1
    back
    wait 1
    tap ui Heroes
    until ui fisher
    tap ui fisher
    wait 0.5
    dump
    tap ui fisher/Choices/Team
    wait 1.5
    tap ui fisher
    wait 0.5
    dump)");
  ASSERT_EQ(first.count(), 2);
  EXPECT_THAT(first[0], Contains("Leave")) << "Odo starts in the squad";
  EXPECT_THAT(first[1], Contains("Join"));

  const List<List<std::string>> again = Play(R"(
    until ui Play
    wait 2
    tap ui Heroes
    until ui fisher
    wait 1
    tap ui fisher
    wait 0.5
    dump)");
  ASSERT_EQ(again.count(), 1);
  EXPECT_THAT(again[0], Contains("Join"));
}

}  // namespace
}  // namespace tide
