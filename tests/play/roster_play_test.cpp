#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;

/// Plays the hub's roster through the real program, on one data folder for all the runs of a test.
class RosterPlayTest : public testing::Test {
 protected:
  /// The words on screen at each `dump` of the script.
  List<List<std::string>> Play(const std::string& script) {
    return Words(PlayScript(folder.path(), script, {.stage = "recruitIslandScene"}));
  }

  TemporaryFolder folder;
};

TEST_F(RosterPlayTest, AHeroLeftOutOfTheSquadStaysOutAfterARestart) {
  const List<List<std::string>> first = Play(std::string(kHubGifts) + R"(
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
