#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;

/// Plays the lagoon and the ring reef from the hub's mode chooser, by taps through the real program.
class ModesPlayTest : public testing::Test {
 protected:
  /// The words on screen at each `dump` of the script.
  List<List<std::string>> Play(const std::string& script) {
    return Words(PlayScript(folder.path(), script, {.stage = "recruitIslandScene"}));
  }

  TemporaryFolder folder;
};

// The first visit's gifts, then the mode chooser.
const std::string kToTheModes = std::string(kHubGifts) + R"(
    tap ui Play
    wait 1.5
)";

// A stage's one page of dialogue, once typed and up for two seconds, goes with a tap; two more close the bubble.
constexpr const char* kPastTheDialogue = R"(
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 0.5
    tap at 678 600
    wait 0.5
    tap at 678 600
    wait 2
)";

TEST_F(ModesPlayTest, TheLagoonAsksBeforeItTakesEnergyPaysWhatAHeroBroughtHomeAndLeadsBackToTheHub) {
  List<List<std::string>> dumps = Play(kToTheModes + R"(
    tap ui Idle
    until text "Sailing there takes 5 energy." 5
    dump
    tap text "Not now"
    wait 1
    dump
    tap ui Idle
    until text "Sailing there takes 5 energy." 5
    tap text "Sail"
    until text "Nothing hunts us here. Every log and stone we bring back is worth something at the outpost." 60
)" + kPastTheDialogue + R"(
    dump
    tap ui Heroes/Hero_0
    wait 0.5
    # The driftwood on the open beach, by its end that the power saving button beside the command grid leaves free.
    tap at 792 553
    wait 60
    tap ui IdleRecord
    until text "Leave and collect"
    dump
    tap text "Leave and collect"
    until ui Play 60
    wait 2
    dump)");
  ASSERT_EQ(dumps.count(), 5);
  EXPECT_THAT(dumps[0], Contains("Quiet Lagoon"));
  EXPECT_THAT(dumps[0], Contains(testing::StartsWith("30/30"))) << "nothing is spent before the answer";
  EXPECT_THAT(dumps[1], Contains("Where to?")) << "turned down, the modes stay";
  EXPECT_THAT(dumps[1], Contains(testing::StartsWith("30/30")));
  dumps.RemoveAt(0);
  dumps.RemoveAt(0);
  EXPECT_THAT(dumps[0], Contains("Gather, and leave when you like"));
  // The record's row: the item, its count and its worth.
  const int count = dumps[1].FindIndex([](const std::string& text) { return text.starts_with("x"); });
  ASSERT_GT(count, 0);
  ASSERT_LT(count + 1, dumps[1].count());
  EXPECT_EQ(dumps[1][count - 1], "Wood");
  const int worth = std::stoi(dumps[1][count + 1]);
  EXPECT_GT(worth, 0);
  EXPECT_THAT(dumps[2], Contains("Set sail"));
  EXPECT_THAT(dumps[2], Contains(testing::StartsWith("25/30"))) << "The lagoon took its stamina";
  EXPECT_THAT(dumps[2], Contains(std::to_string(200 + worth))) << "a new camp's 200 coins and the wood's worth";
}

TEST_F(ModesPlayTest, TheRingReefIsChosenOnItsPanelAndLeftWonByTheExitButton) {
  const List<List<std::string>> dumps = Play(kToTheModes + R"(
    tap ui Endless
    until text "Begin"
    dump
    tap text "Begin"
    until text "They come from every beach, and they do not stop. Build while you can." 60
)" + kPastTheDialogue + R"(
    dump
    tap ui Exit
    until text "Leave"
    tap text "Leave"
    until text "Collect" 30
    wait 4
    dump
    tap text "Collect"
    until text "No, thanks"
    tap text "No, thanks"
    until ui Play 60
    wait 2
    dump)");
  ASSERT_EQ(dumps.count(), 4);
  EXPECT_THAT(dumps[0], testing::IsSupersetOf({"The Ring Reef", "Easy", "Normal", "Hard", "Hold five waves"}));
  EXPECT_THAT(dumps[1], Contains("Waves held: 0"));
  EXPECT_THAT(dumps[2], testing::IsSupersetOf({"Stage cleared", "First", "15", "100"}))
      << "the first clear's gems and the coins";
  EXPECT_THAT(dumps[3], testing::IsSupersetOf({"Set sail", "300", "15"}));
}

}  // namespace
}  // namespace tide
