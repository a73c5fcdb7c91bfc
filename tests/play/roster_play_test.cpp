#include <set>

#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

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

TEST_F(RosterPlayTest, TheCardsStandInWholeRowsAsManyAsTheScreenHoldsAndTheRestAreASwipeAway) {
  const auto cards = [](const Json& dump) {
    List<Json> found;
    for (const Json& control : dump["controls"].items()) {
      if (control["path"].AsText().find("Roster/Grid/Viewport/Content/") != std::string::npos) found.Add(control);
    }
    return found;
  };
  const auto rows = [](const List<Json>& shown) {
    std::set<int> heights;
    for (const Json& card : shown) heights.insert(card["y"].AsInt());
    return heights.size();
  };
  const std::string open = std::string(kHubGifts) + R"(
    tap ui Heroes
    until ui fisher
    wait 1
    dump)";
  // A wide screen: one row, never the top of a second one cut off, and the heroes past the edge come in sideways.
  const List<Json> wide = PlayScript(folder.path(), open + R"(
    drag ui herbalist to ui woodcutter
    wait 1
    dump)",
                                     {.stage = "recruitIslandScene", .size = "1280x720"});
  ASSERT_EQ(wide.count(), 2);
  EXPECT_EQ(rows(cards(wide[0])), 1u);
  EXPECT_THAT(Words(wide[0]), Not(Contains("Nerea")));
  EXPECT_EQ(rows(cards(wide[1])), 1u);
  EXPECT_THAT(Words(wide[1]), Contains("Nerea"));

  // A squarer screen holds two whole rows: every hero at once.
  const TemporaryFolder fresh;
  const List<Json> square = PlayScript(fresh.path(), open, {.stage = "recruitIslandScene", .size = "1024x768"});
  ASSERT_EQ(square.count(), 1);
  EXPECT_EQ(rows(cards(square[0])), 2u);
  EXPECT_THAT(Words(square[0]), IsSupersetOf({"Bram", "Nerea"}));
}

}  // namespace
}  // namespace tide
