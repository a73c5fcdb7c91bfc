/*
 * Drives the hub's roster through scripted taps and checks the heroes' squad membership, card
 * layout, skill bars and currency bar. Each test builds one script, in which every `dump` yields
 * one entry of the returned list, so the count is asserted before an entry is indexed. Text checks
 * go through `Words`, while layout and overlap checks read the dumped controls, and the skill bars
 * are measured in a screenshot. Runs that share the fixture's folder also share saved data, which
 * the restart test relies on.
 */
#include <set>

#include "engine/base/files.h"
#include "engine/render/bitmap.h"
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

  // GoogleTest builds a new fixture for each test, so saved data passes between the runs of one
  // test but not from one test to another.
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

  // This run leaves out `kHubGifts` and never taps Team, so "Join" can only come from what the
  // first run saved in the folder.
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
  // Counts distinct `y` values: cards at 200, 200 and 410 make two rows. With no cards the result
  // is 0, so expecting one row also fails on an empty grid.
  const auto rows = [](const List<Json>& shown) {
    std::set<int> heights;
    for (const Json& card : shown) heights.insert(card["y"].AsInt());
    return heights.size();
  };
  // `open` ends in a dump of its own, so the wide run, which appends a drag and another dump,
  // returns two.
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
  // A separate folder keeps this run from starting on the data that the wide run left behind.
  const List<Json> square = PlayScript(fresh.path(), open, {.stage = "recruitIslandScene", .size = "1024x768"});
  ASSERT_EQ(square.count(), 1);
  EXPECT_EQ(rows(cards(square[0])), 2u);
  EXPECT_THAT(Words(square[0]), IsSupersetOf({"Bram", "Nerea"}));
}

TEST_F(RosterPlayTest, TheSkillsButtonOnAHerosPageShowsItsCookingCraftingAndCombatAsBars) {
  const List<List<std::string>> shown = Words(PlayScript(folder.path(), std::string(kHubGifts) + R"(
    tap ui Heroes
    until ui fisher
    tap ui fisher
    wait 0.5
    tap ui fisher/Choices/Info
    wait 1.5
    dump
    tap ui Header/Skills
    wait 1
    screenshot skills.png
    dump
    tap ui CloseButton
    wait 1
    dump)",
                                                         {.stage = "recruitIslandScene", .size = "1280x720"}));
  ASSERT_EQ(shown.count(), 3);
  // The button is already on this page, yet the word is absent, so "Skills" on screen marks the
  // opened panel.
  EXPECT_THAT(shown[0], Not(Contains("Skills")));
  EXPECT_THAT(shown[1], IsSupersetOf({"Skills", "Cooking", "Crafting", "Combat"}));
  EXPECT_THAT(shown[2], Not(Contains("Skills")));
  EXPECT_THAT(shown[2], Contains("Level")) << "back on the hero's page";

  // Odo cooks 11, crafts 10 and fights 12, of 20 each: the lit part of each bar, in amber pixels along its middle.
  const Bitmap bitmap = Bitmap::Decode(Files::Read(folder.path() + "/skills.png"));
  const auto lit = [&](int y) {
    int amber = 0;
    for (int x = 560; x < 1000; ++x) {
      // `y` counts down from the top while bitmap rows count up from the bottom: in a 720 pixel
      // high shot, 297 reads row 422.
      const Color32 pixel = bitmap.At(x, bitmap.size.y - 1 - y);
      if (pixel.r > 200 && pixel.g > 140 && pixel.b < 100) ++amber;
    }
    return static_cast<float>(amber);
  };
  const float cooking = lit(297), crafting = lit(380), combat = lit(463);
  // Keeps the divisions below away from zero and from a bar too short to measure.
  ASSERT_GT(combat, 100);
  // Ratios cancel the bar's pixel width. The accepted ranges, about 0.877 to 0.957 here and 0.793
  // to 0.873 for crafting, do not overlap, so swapped bars fail.
  EXPECT_NEAR(cooking / combat, 11.0f / 12, 0.04f);
  EXPECT_NEAR(crafting / combat, 10.0f / 12, 0.04f);
}

TEST_F(RosterPlayTest, TheCurrencyBarStaysInFrontOfAHerosPageAsItTurnsFromHeroToHero) {
  const List<Json> dumps = PlayScript(folder.path(), std::string(kHubGifts) + R"(
    tap ui Heroes
    until ui fisher
    wait 1
    tap ui miner
    wait 1
    dump
    tap ui Showcase/Next
    wait 1
    dump
    tap ui Showcase/Previous
    wait 1
    dump)",
                                      {.stage = "recruitIslandScene", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 3);
  const List<std::string> names = {"Gruff", "Sage", "Gruff"};
  for (int i = 0; i < dumps.count(); ++i) {
    EXPECT_TRUE(ShowsText(dumps[i], names[i])) << "page " << i;
    const Json plus = FindControl(dumps[i], "CoinGroup/Coin/Plus");
    // A lack of "covered" proves something only once the button has been found.
    ASSERT_FALSE(plus.isNull()) << "page " << i;
    EXPECT_FALSE(plus.Contains("covered")) << "page " << i << ": the page's shade lies over the coins' button";
  }
}

}  // namespace
}  // namespace tide
