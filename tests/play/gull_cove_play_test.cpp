#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

/// Plays Gull Cove by taps through the real program.
class GullCovePlayTest : public testing::Test {
 protected:
  /// The words on screen at each `dump` of the script.
  List<List<std::string>> Play(const std::string& script) {
    return Words(PlayScript(folder.path(), script, {.stage = "Stage003"}));
  }

  TemporaryFolder folder;
};

TEST_F(GullCovePlayTest, TheTopBarAndTheSideMenuOpenTheirScreensAndAHeroGathersUntilTheCookSpeaks) {
  const List<List<std::string>> dumps = Play(R"(
    until ui Buttons/Setting
    wait 3
    dump
    tap ui Status/Upkeep
    until text "Food each day"
    dump
    back
    wait 1
    tap ui Buttons/Mission
    until text "Challenges"
    dump
    back
    wait 1
    tap ui Buttons/Setting
    until text "Graphics"
    dump
    back
    wait 1
    tap ui Buttons/Shop
    until text "Offers"
    back
    wait 1
)" + std::string(kGullCoveTenLogs) + R"(
    wait 0.5
    tap at 640 600
    wait 0.5
    tap at 640 600
    wait 2
    dump)");
  ASSERT_EQ(dumps.count(), 5);
  // Food, upkeep, four heroes' upkeep, five stocks, the temperature and the day.
  EXPECT_THAT(dumps[0], IsSupersetOf({"160", "-4", "Day 0", "Bring 10 wood to the camp before dark"}));
  EXPECT_THAT(dumps[0], Contains(testing::EndsWith("°C")));
  EXPECT_THAT(dumps[1], Contains("Squad"));
  EXPECT_THAT(dumps[2], Contains("Clear the wolves out of the woods"));
  EXPECT_THAT(dumps[3], Contains("30/30")) << "the wallet shows beside the settings";
  EXPECT_THAT(dumps[4], Not(Contains("Bring 10 wood to the camp before dark"))) << "the objective is met";
  EXPECT_THAT(dumps[4], Contains("Day 0")) << "the top bar is back after the dialogue";
  EXPECT_THAT(
      dumps[4],
      Not(Contains("Ten good logs in the store! Tap the fire and feed it before dark, and it keeps going all night.")));
}

}  // namespace
}  // namespace tide
