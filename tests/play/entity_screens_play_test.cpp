/*
 * Plays one stage at a fixed window size and checks which screens, cards and buttons appear as
 * entities are selected, opened and left. Each test is a single script whose dumps are compared
 * with one another, so the steps between two dumps are what is being tested. Where words and
 * control paths cannot tell the difference, as with the arrow on a button, the test compares
 * pixels of two screenshots.
 */
#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

/// Gull Cove's camp by taps: the displays over the camp and the facilities, and the screens they open.
class EntityScreensPlayTest : public testing::Test {
 protected:
  // The size is part of the tests: points in the scripts are pixels of this window, and 640 is the
  // middle of its width.
  List<Json> Play(const std::string& script) {
    return PlayScript(folder.path(), script, {.stage = "Stage003", .size = "1280x720"});
  }

  TemporaryFolder folder;
};

// Follows the selection through five dumps. An action button is expected only after its entity has
// been tapped, and `back` has to close one screen before the next entity is tapped.
TEST_F(EntityScreensPlayTest, TheCampAndTheWorkbenchOpenTheirScreensFromTheirDisplaysAndAHeroShowsItsBag) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    dump
    tap entity main_camp
    until ui MainCamp 2
    dump
    tap ui MainCamp
    until text "Camp storage" 2
    dump
    back
    wait 1
    tap entity crafting_facility1
    until ui Crafting 2
    tap ui Crafting
    until text "Workshop" 2
    dump
    back
    wait 1
    tap ui Hero_0
    wait 0.5
    dump)");
  ASSERT_EQ(dumps.count(), 5);
  EXPECT_FALSE(ShowsControl(dumps[0], "MainCamp")) << "a display's actions wait for the selection";
  EXPECT_TRUE(ShowsControl(dumps[1], "MainCamp"));
  EXPECT_TRUE(ShowsText(dumps[2], "Camp storage"));
  EXPECT_TRUE(ShowsText(dumps[3], "Workshop"));
  EXPECT_FALSE(ShowsControl(dumps[4], "Crafting")) << "closing the workbench's screen let it go";
  EXPECT_TRUE(ShowsText(dumps[4], "0/6")) << "the hero's bag";
}

TEST_F(EntityScreensPlayTest, ADoubleTapOnTheWorkbenchOpensItsScreenFromItsCard) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    tap entity crafting_facility1
    tap entity crafting_facility1
    until text "Workshop" 2
    dump)");
  ASSERT_EQ(dumps.count(), 1);
  EXPECT_TRUE(ShowsText(dumps[0], "Workshop"));
}

// Leaving the kitchen's screen keeps the kitchen selected, which the first dump confirms. Without
// that check, a card missing from the second dump would prove nothing about building mode.
TEST_F(EntityScreensPlayTest, BuildingModeTakesAwayTheCardOfTheFacilitySelectedBeforeIt) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    tap entity cooking_facility1
    until ui Actions/Cooking 2
    tap ui Actions/Cooking
    until text "Kitchen" 2
    back
    wait 1
    dump
    tap ui Build/Button
    wait 1
    dump)");
  ASSERT_EQ(dumps.count(), 2);
  EXPECT_TRUE(ShowsControl(dumps[0], "FacilityInfoPopup/Frame/Body/Portrait")) << "the kitchen is still selected";
  EXPECT_FALSE(ShowsControl(dumps[1], "FacilityInfoPopup/Frame/Body/Portrait")) << "it would cover the building list";
  EXPECT_TRUE(ShowsText(dumps[1], "Defence"));
}

// The card's side is judged by its portrait's x against the middle of the window. The drag moves
// the view by 200 to the right and 50 up, which takes the kitchen to the other side, and the card
// has to change over.
TEST_F(EntityScreensPlayTest, AFacilitysCardStandsOnTheSideAwayFromIt) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    tap entity cooking_facility1
    wait 1
    dump
    # The view moves until the kitchen stands at the top right, where the card stood.
    drag at 640 450 to at 840 400
    wait 1
    dump
    tap entity crafting_facility1
    wait 1
    dump)");
  ASSERT_EQ(dumps.count(), 3);
  // Gives -1 when no card is shown. That fails the checks for the right half by itself, and the
  // check for the left half asks for more than 0 for this reason.
  const auto cardX = [](const Json& dump) {
    const Json portrait = dump["controls"].items().Find(
        [](const Json& each) { return each["path"].AsText().ends_with("FacilityInfoPopup/Frame/Body/Portrait"); });
    return portrait.isNull() ? -1.0f : portrait["x"].AsFloat();
  };
  // At the start the camp's kitchen stands left of the card beside the minimap.
  EXPECT_GT(cardX(dumps[0]), 640);
  EXPECT_TRUE(ShowsControl(dumps[0], "Actions/Cooking")) << "the kitchen's actions are not under the card";
  EXPECT_THAT(cardX(dumps[1]), testing::AllOf(testing::Gt(0), testing::Lt(640))) << "the card made way for it";
  EXPECT_TRUE(ShowsControl(dumps[1], "Actions/Cooking"));
  EXPECT_GT(cardX(dumps[2]), 640) << "the workbench is left of the middle";
}

TEST_F(EntityScreensPlayTest, TheKitchensOrderButtonTurnsItsArrowAsTheRecipesTurnAround) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    tap entity cooking_facility1
    until ui Actions/Cooking 2
    tap ui Actions/Cooking
    until text "Kitchen" 2
    wait 1
    screenshot before.png
    dump
    tap ui Ascending
    wait 0.5
    screenshot after.png
    dump)");
  ASSERT_EQ(dumps.count(), 2);
  // Keeps just the three recipes' names, in the order in which the dump lists its texts, so other
  // words on the screen do not disturb the comparison.
  const auto order = [](const Json& dump) {
    List<std::string> recipes;
    for (const Json& text : dump["texts"].items()) {
      const std::string words = text["text"].AsText();
      if (words == "Roast" || words == "Grilled fish" || words == "Berry mash") recipes.Add(words);
    }
    return recipes;
  };
  EXPECT_EQ(order(dumps[0]), List<std::string>({"Roast", "Grilled fish", "Berry mash"}));
  EXPECT_EQ(order(dumps[1]), List<std::string>({"Berry mash", "Grilled fish", "Roast"}));

  // The button's arrow: the same place of the two pictures differs where the glyph was swapped.
  const Json button = dumps[0]["controls"].items().Find(
      [](const Json& each) { return each["path"].AsText().ends_with("Order/Ascending"); });
  ASSERT_FALSE(button.isNull());
  const Bitmap before = Bitmap::Decode(Files::Read(folder.path() + "/before.png"));
  const Bitmap after = Bitmap::Decode(Files::Read(folder.path() + "/after.png"));
  // Compares a square of 41 by 41 pixels round the button's point, 1681 in all, of which more than
  // 40 have to differ.
  int changed = 0;
  for (int y = button["y"].AsInt() - 20; y <= button["y"].AsInt() + 20; ++y) {
    for (int x = button["x"].AsInt() - 20; x <= button["x"].AsInt() + 20; ++x) {
      const Color32 a = before.At(x, before.size.y - 1 - y), b = after.At(x, after.size.y - 1 - y);
      // Adds up the differences of the three channels: 30 in each makes 90 and does not count, 31
      // in each makes 93 and does. This keeps faint changes in the background out.
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90) ++changed;
    }
  }
  EXPECT_GT(changed, 40);

  // Its bars say which way the list runs: longest at the top while the most comes first, at the bottom after the tap.
  const auto barAt = [&](const Bitmap& picture, int dy) {
    // Counts near-white pixels in a strip 11 rows high and 23 columns wide, so a longer bar gives
    // a higher count. With `dy` at -9 and 9 the strips cover rows -14 to -4 and 4 to 14 from the
    // button's point and do not overlap.
    int white = 0;
    for (int y = button["y"].AsInt() + dy - 5; y <= button["y"].AsInt() + dy + 5; ++y) {
      for (int x = button["x"].AsInt() - 2; x <= button["x"].AsInt() + 20; ++x) {
        const Color32 pixel = picture.At(x, picture.size.y - 1 - y);
        if (pixel.r > 200 && pixel.g > 200 && pixel.b > 200) ++white;
      }
    }
    return white;
  };
  // The strips are compared within one picture, so no exact length of a bar is fixed here.
  EXPECT_GT(barAt(before, -9), barAt(before, 9)) << "from the most";
  EXPECT_LT(barAt(after, -9), barAt(after, 9)) << "from the least";
}

}  // namespace
}  // namespace tide
