/*
 * Plays Stage003 by scripted taps and checks the screen from the dumps, which come back in the
 * order the script asks for them. One test takes selection, minimap, missions and story in a
 * single run, so a step that fails early spoils the later ones. The other opens the shop and the
 * minimap over a hero's bag and closes them again. The amber frame of a selected cell is read from
 * the pixels of a screenshot saved in the fixture's folder.
 */
#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

/// Plays Gull Cove through the stage screen, by taps alone.
class SquadPlayTest : public testing::Test {
 protected:
  List<Json> Play(const std::string& script) {
    return PlayScript(folder.path(), script, {.stage = "Stage003", .size = "1280x720"});
  }

  // A record that lacks the field counts as not covered.
  static bool Covered(const Json& dump, const std::string& end) {
    const Json control = FindControl(dump, end);
    return control.Contains("covered") && control["covered"].AsBool();
  }

  /// Whether the squad bar's cell wears the amber frame of a selected hero, along its left edge.
  bool FramedAsSelected(const Json& dump, const std::string& cell) const {
    const Bitmap picture = Bitmap::Decode(Files::Read(folder.path() + "/squad.png"));
    const Json middle = FindControl(dump, cell);
    // The dump and the picture count y from opposite edges: in a picture 720 high, a y of 60 is
    // read at row 660.
    const int y = picture.size.y - middle["y"].AsInt();
    // Looks at eight pixels, 51 to 44 left of the cell's middle, and one amber pixel is enough. A
    // change to the cell's width or frame moves the edge out of this strip.
    for (int x = middle["x"].AsInt() - 51; x < middle["x"].AsInt() - 43; ++x) {
      const Color32 pixel = picture.At(x, y);
      if (pixel.r > 200 && pixel.g > 150 && pixel.b < 120) return true;
    }
    return false;
  }

  TemporaryFolder folder;
};

// The screenshot and the first dump follow each other without a wait, because FramedAsSelected
// finds a cell in the dump and its colour in the picture.
TEST_F(SquadPlayTest, TheSquadBarMinimapMissionsAndStoryAllAnswerTaps) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    tap ui Hero_1
    drag ui Hero_0 to ui Hero_2
    wait 0.5
    screenshot squad.png
    dump
    tap ui Toggle
    wait 0.5
    dump
    tap ui Close
    tap ui Mission
    until text "Missions" 2
    dump
    tap ui CloseButton
    wait 0.5
    tap ui SelectAll
    tap ui SelectAll
    tap entity driftwood
    until text "Ten good logs in the store! Tap the fire and feed it before dark, and it keeps going all night." 400
    wait 2.5
    tap text "Ten good logs in the store! Tap the fire and feed it before dark, and it keeps going all night."
    until text "The gulls went quiet over the spit a moment ago. They never do that." 2
    tap ui Words
    until text "Then we build walls before dark. Stone from the ridge, and keep an eye on the water." 2
    wait 2.5
    tap ui Words
    wait 1
    dump)");
  ASSERT_EQ(dumps.count(), 4);

  // The press chose the first hero alone, and the drag added the second and third.
  EXPECT_TRUE(FramedAsSelected(dumps[0], "Hero_0"));
  EXPECT_TRUE(FramedAsSelected(dumps[0], "Hero_2"));
  // The cell past the drag's end shows that the amber check can also fail.
  EXPECT_FALSE(FramedAsSelected(dumps[0], "Hero_3"));

  // The open minimap covers the stage's panels.
  EXPECT_FALSE(Covered(dumps[0], "Hero_0"));
  EXPECT_TRUE(Covered(dumps[1], "Hero_0"));

  EXPECT_TRUE(ShowsText(dumps[2], "Bring 6 stone to the camp for the defences"));
  EXPECT_TRUE(ShowsText(dumps[2], "Clear the wolves out of the woods"));

  // The story has been told, the squad bar is back and the wood is off the list.
  EXPECT_TRUE(ShowsControl(dumps[3], "Hero_0"));
  EXPECT_FALSE(ShowsText(dumps[3], "Bring 10 wood to the camp for the fire"));
  EXPECT_TRUE(ShowsText(dumps[3], "Bring 6 stone to the camp for the defences"));
}

TEST_F(SquadPlayTest, TheShopAndTheMinimapHideTheHerosBagWhileTheyAreOpenAndGiveItBack) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    tap ui Heroes/Hero_0
    wait 0.5
    tap ui Buttons/Shop
    until text "Offers"
    wait 0.5
    dump
    back
    wait 1
    dump
    tap ui Toggle
    wait 0.5
    dump
    tap ui Close
    wait 1
    dump)");
  ASSERT_EQ(dumps.count(), 4);
  // The portrait stands for the whole bag in the four checks below.
  const char* bag = "CharInventoryPopup/Frame/Body/Owner/Portrait";
  EXPECT_FALSE(ShowsControl(dumps[0], bag)) << "the bag stood over the shop";
  EXPECT_TRUE(ShowsControl(dumps[1], bag));
  EXPECT_FALSE(ShowsControl(dumps[2], bag)) << "the bag stood over the minimap";
  EXPECT_TRUE(ShowsControl(dumps[3], bag));
  EXPECT_EQ(dumps[0]["timeScale"].AsFloat(), 0) << "the shop holds the stage";
  EXPECT_EQ(dumps[1]["timeScale"].AsFloat(), 1);
}

}  // namespace
}  // namespace tide
