/*
 * Plays Stage003 by scripted touches and checks the small controls of the stage from three
 * sources: the dumps for controls, words and time scale, the screenshots for colours and models,
 * and the saved profile for settings that must outlast the run. The fixture's helpers turn these
 * into a record, a distance or a share of pixels, which the tests compare with a limit or between
 * two moments. Dumps are numbered in the order the script takes them, so a dump added to a script
 * shifts the indexes in the checks after it.
 */
#include <cstdlib>

#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Takes the camp's axe into the first hero's bag and selects that hero, whose card shows the bag.
constexpr const char* kAxeInTheBag = R"(
    until ui Hero_0
    wait 2
    tap entity main_camp
    until ui MainCamp 2
    tap ui MainCamp
    until text "Camp storage" 2
    wait 1
    tap ui Camp/Grid/Viewport/Content/axe
    until text "Take it" 2
    tap text "Take it"
    wait 1
    back
    wait 1
    tap ui Heroes/Hero_0
    wait 1
)";

/// The stage's small controls by touch: the bag's held cells, the camp's chest beside the bag, the zoom buttons and the
/// stepped volume sliders.
class StageWidgetsPlayTest : public testing::Test {
 protected:
  // The size is part of the tests: the fixed points in the scripts and the pixel boxes given to
  // the helpers are measured on a 1280x720 screen.
  List<Json> Play(const std::string& script) {
    return PlayScript(folder.path(), script, {.stage = "Stage003", .size = "1280x720"});
  }

  // Gives the first entity with this id, or a null Json when the dump lists none.
  static Json Entity(const Json& dump, const std::string& id) {
    for (const Json& each : dump["entities"].items()) {
      if (each["id"].AsText() == id) return each;
    }
    return Json();
  }

  /// How far apart two entities stand on the screen, in pixels.
  static float Spread(const Json& dump, const std::string& a, const std::string& b) {
    // Points at (100, 100) and (400, 500) are 500 apart. The zoom test uses this as its measure of
    // nearness, as the gap between two standing things grows when the view comes closer.
    const Json first = Entity(dump, a), second = Entity(dump, b);
    return Distance({first["x"].AsFloat(), first["y"].AsFloat()}, {second["x"].AsFloat(), second["y"].AsFloat()});
  }

  /// The share of the pixels in a part of a screenshot that are warmer than the interface's blues: skin, hair, cloth.
  float WarmShare(const std::string& picture, Vec2Int from, Vec2Int size) const {
    // The box must have an area and lie within the picture, since its size is the divisor and its
    // corners are read without a check here.
    const Bitmap bitmap = Bitmap::Decode(Files::Read(folder.path() + "/" + picture));
    int warm = 0;
    for (int y = from.y; y < from.y + size.y; ++y) {
      for (int x = from.x; x < from.x + size.x; ++x) {
        // The box counts y from the opposite edge to the bitmap's rows: in a picture 720 high, y
        // 200 is row 519.
        const Color32 pixel = bitmap.At(x, bitmap.size.y - 1 - y);
        // Red must lead blue by more than 40, so red 120 over blue 80 does not count and 121 does.
        if (pixel.r > pixel.b + 40) ++warm;
      }
    }
    // The cast keeps the fraction; a division of two whole numbers would give 0 for a box that is
    // partly warm.
    return warm / static_cast<float>(size.x * size.y);
  }

  /// The share of the pixels in a part of two screenshots that differ plainly in colour.
  float ChangedShare(const std::string& a, const std::string& b, Vec2Int from, Vec2Int size) const {
    const Bitmap first = Bitmap::Decode(Files::Read(folder.path() + "/" + a));
    const Bitmap second = Bitmap::Decode(Files::Read(folder.path() + "/" + b));
    int changed = 0;
    for (int y = from.y; y < from.y + size.y; ++y) {
      for (int x = from.x; x < from.x + size.x; ++x) {
        // Both pictures are read at the same place on the screen, each flipped by its own height.
        const Color32 p = first.At(x, first.size.y - 1 - y), q = second.At(x, second.size.y - 1 - y);
        // The three channel differences are added up, so 20 in each makes 60 and is still taken as
        // equal, while 61 in one channel counts as changed. This leaves slight shifts of shade out
        // of the share.
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
      }
    }
    return changed / static_cast<float>(size.x * size.y);
  }

  /// The share of amber pixels in a box of a screenshot around a point.
  float AmberShare(const std::string& picture, const Json& at) const {
    // The point is a control's record from a dump, whose x and y are taken as the middle of the
    // box.
    const Bitmap bitmap = Bitmap::Decode(Files::Read(folder.path() + "/" + picture));
    const int cx = at["x"].AsInt(), cy = at["y"].AsInt();
    int amber = 0, all = 0;
    for (int y = cy - 12; y <= cy + 12; ++y) {
      // The box is 101 by 25 pixels, 2525 in all, and the loop's own step counts them. A share
      // above 0.3 therefore needs at least 758 amber pixels.
      for (int x = cx - 50; x <= cx + 50; ++x, ++all) {
        const Color32 pixel = bitmap.At(x, bitmap.size.y - 1 - y);
        if (pixel.r > 200 && pixel.g > 120 && pixel.b < 90) ++amber;
      }
    }
    return amber / static_cast<float>(all);
  }

  // Matches the end of the path and gives the first hit, so the end must be long enough to tell
  // one control from another. Without a hit the result is a null Json, which the caller has to
  // check before it uses the position.
  static Json Control(const Json& dump, const std::string& pathEnd) {
    for (const Json& each : dump["controls"].items()) {
      if (each["path"].AsText().ends_with(pathEnd)) return each;
    }
    return Json();
  }

  // Google Test builds a new fixture for each test, so no profile or screenshot passes from one
  // test to the next.
  TemporaryFolder folder;
};

// The bubble outlives the hold that opened it, which is what lets the script tap its button
// afterwards.
TEST_F(StageWidgetsPlayTest, HoldingAStackInTheBagShowsItsNameAndItsButtonThrowsItAway) {
  const List<Json> dumps = Play(std::string(kAxeInTheBag) + R"(
    dump
    hold ui Backpack/Viewport/Content/axe 1
    wait 0.3
    dump
    tap ui Delete
    wait 0.5
    dump)");
  // Stops the test here if a dump is missing, before the checks below index into the list.
  ASSERT_EQ(dumps.count(), 3);
  EXPECT_TRUE(ShowsControl(dumps[0], "Backpack/Viewport/Content/axe"));
  EXPECT_THAT(Words(dumps[0]), Not(Contains("Axe"))) << "the card's cells are too small for names";
  EXPECT_FALSE(ShowsControl(dumps[0], "Delete"));
  // The same search in the last dump expects 13.2, once the axe has been thrown away.
  EXPECT_THAT(Words(dumps[0]), Contains("7.7")) << "the hero works with the axe in hand";

  EXPECT_THAT(Words(dumps[1]), Contains("Axe"));
  EXPECT_TRUE(ShowsControl(dumps[1], "Delete"));
  // Under its name, the axe's figures from its row; it neither guards nor hastens, so those two rows stay hidden.
  EXPECT_THAT(Words(dumps[1]), IsSupersetOf({"Damage", "7", "Recharge", "0.5s", "Reach", "Durability", "40"}));
  EXPECT_THAT(Words(dumps[1]), Not(Contains("Defence")));
  EXPECT_THAT(Words(dumps[1]), Not(Contains("Speed")));

  EXPECT_FALSE(ShowsControl(dumps[2], "Backpack/Viewport/Content/axe")) << "the axe is gone from the bag";
  EXPECT_FALSE(ShowsControl(dumps[2], "Delete")) << "and its bubble closed";
  EXPECT_THAT(Words(dumps[2]), Contains("0/6"));
  // The hero let go of the axe and holds their own weapon again.
  EXPECT_THAT(Words(dumps[2]), Contains("13.2"));
}

// Press and release are separate steps so that the second dump falls while the finger is still
// down. The explanation goes when the finger lifts, so a finished hold would leave nothing to see.
TEST_F(StageWidgetsPlayTest, AHeldStatOnTheHerosCardSaysWhatItDoes) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    tap ui Heroes/Hero_0
    wait 1
    dump
    press ui CharInventoryPopup/Frame/Body/Attributes/ATTRIBUTE_HP
    wait 1
    dump
    release
    wait 0.5
    dump)");
  ASSERT_EQ(dumps.count(), 3);
  EXPECT_THAT(Words(dumps[0]), Not(Contains("How much harm the hero takes before falling.")));
  EXPECT_THAT(Words(dumps[1]), IsSupersetOf({"Health", "How much harm the hero takes before falling."}));
  EXPECT_THAT(Words(dumps[2]), Not(Contains("How much harm the hero takes before falling."))) << "the finger lifted";
}

TEST_F(StageWidgetsPlayTest, ATapOnTheObjectivesOpensTheStagesMissions) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    dump
    tap text "Survive the nights: 0/2"
    wait 1
    dump
    back
    wait 1
    dump)");
  ASSERT_EQ(dumps.count(), 3);
  // The wolves' line is missing from the stage's own list of objectives, so finding it in the next
  // dump proves that the missions have opened.
  EXPECT_THAT(Words(dumps[0]), Not(Contains("Clear the wolves out of the woods")));
  EXPECT_THAT(Words(dumps[1]), IsSupersetOf({"Missions", "Clear the wolves out of the woods"}));
  EXPECT_EQ(dumps[1]["timeScale"].AsFloat(), 0);
  EXPECT_THAT(Words(dumps[2]), Not(Contains("Clear the wolves out of the woods")));
  EXPECT_EQ(dumps[2]["timeScale"].AsFloat(), 1);
}

/// The back key leaves building mode as its close button does, rather than opening the settings over the plans.
TEST_F(StageWidgetsPlayTest, TheBackKeyLeavesBuildingMode) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    tap ui Build/Button
    wait 1
    dump
    back
    wait 1
    dump)");
  ASSERT_EQ(dumps.count(), 2);
  EXPECT_TRUE(ShowsControl(dumps[0], "BuildingModePanel/Area/Exit"));
  EXPECT_EQ(dumps[0]["timeScale"].AsFloat(), 0) << "the stage waits while the plans are open";
  EXPECT_FALSE(ShowsControl(dumps[1], "BuildingModePanel/Area/Exit"));
  // The word belongs to the settings screen, so its absence shows that the back key did not open
  // it.
  EXPECT_THAT(Words(dumps[1]), Not(Contains("Graphics"))) << "no settings";
  EXPECT_TRUE(ShowsControl(dumps[1], "Build/Button")) << "the stage's own controls are back";
  EXPECT_EQ(dumps[1]["timeScale"].AsFloat(), 1);
}

// The script goes once round: open the chest, take the axe, put it back, close the chest. Each
// dump is compared with the step before it, so the taps must keep this order.
TEST_F(StageWidgetsPlayTest, TheCampsChestBesideTheBagMovesAStackAcrossAtATapEitherWay) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    tap ui Heroes/Hero_0
    wait 1
    tap ui Owner/Exchange
    wait 1
    dump
    tap ui ExInventoryPopup/Frame/Body/Grid/Viewport/Content/axe
    wait 1
    dump
    tap ui Backpack/Viewport/Content/axe
    wait 1
    dump
    tap ui Owner/Exchange
    wait 1
    dump)");
  ASSERT_EQ(dumps.count(), 4);
  // Lists the stacks in one grid by the last part of their paths: a path ending in
  // "Body/Grid/Viewport/Content/axe" gives "axe". Empty cells are left out. A control nested
  // inside a cell would add its own last part as well.
  const auto stacks = [](const Json& dump, const std::string& list) {
    List<std::string> found;
    for (const Json& control : dump["controls"].items()) {
      const std::string path = control["path"].AsText();
      const size_t at = path.find(list + "/Viewport/Content/");
      if (at != std::string::npos && !path.ends_with("EMPTY_CELL")) found.Add(path.substr(path.rfind('/') + 1));
    }
    return found;
  };
  EXPECT_THAT(Words(dumps[0]), Contains("Camp chest"));
  // The order of the cells is left open here, because a stack that comes back need not return to
  // its old place.
  EXPECT_THAT(stacks(dumps[0], "Body/Grid"), testing::UnorderedElementsAre("axe", "pickaxe"));
  EXPECT_EQ(dumps[0]["timeScale"].AsFloat(), 1) << "the stage goes on beside the exchange";

  EXPECT_EQ(stacks(dumps[1], "Body/Grid"), List<std::string>({"pickaxe"}));
  EXPECT_EQ(stacks(dumps[1], "Backpack"), List<std::string>({"axe"}));
  EXPECT_THAT(Words(dumps[1]), Contains("1/6"));

  EXPECT_EQ(stacks(dumps[2], "Backpack"), List<std::string>());
  EXPECT_THAT(stacks(dumps[2], "Body/Grid"), testing::UnorderedElementsAre("axe", "pickaxe"));
  EXPECT_THAT(Words(dumps[2]), Contains("0/6"));

  EXPECT_THAT(Words(dumps[3]), Not(Contains("Camp chest"))) << "its button closes it again";
  EXPECT_TRUE(ShowsControl(dumps[3], "Owner/Exchange")) << "and the bag stays";
}

// The dumps show the view as it opened, after one tap in, after four taps in and after six taps
// out. Two more taps out than in bring the view past where it started.
TEST_F(StageWidgetsPlayTest, TheZoomButtonsStepTheViewNearerAndFartherUpToTheirLimits) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    dump
    tap ui Zoom/In
    wait 0.5
    dump
    tap ui Zoom/In
    wait 0.3
    tap ui Zoom/In
    wait 0.3
    tap ui Zoom/In
    wait 0.5
    dump
    tap ui Zoom/Out
    wait 0.3
    tap ui Zoom/Out
    wait 0.3
    tap ui Zoom/Out
    wait 0.3
    tap ui Zoom/Out
    wait 0.3
    tap ui Zoom/Out
    wait 0.3
    tap ui Zoom/Out
    wait 0.5
    dump)");
  ASSERT_EQ(dumps.count(), 4);
  const List<float> spreads = dumps.Select([](const Json& dump) { return Spread(dump, "main_camp", "campfire"); });
  EXPECT_GT(spreads[1], spreads[0] * 1.1f) << "one step nearer";
  // Equal is allowed, since the first step may already have reached the nearest view. With an
  // opening spread of 200, the second dump must exceed 220 and the last stay below 160.
  EXPECT_GE(spreads[2], spreads[1]);
  EXPECT_LT(spreads[3], spreads[0] * 0.8f) << "farther than the stage opened";
  EXPECT_GT(dumps[3]["entities"].items().count(), dumps[0]["entities"].items().count()) << "the wider view shows more";
}

// The effects go down three steps and up one: 100, 90, 80, 70, then 80. The music goes to 50 by a
// tap on the middle of its track, and the tap at the far left must leave it there.
TEST_F(StageWidgetsPlayTest, TheVolumeSlidersStepByTheirButtonsAndRefuseAJumpToSilence) {
  const List<Json> dumps = PlayScript(folder.path(), R"(
    until ui Hero_0
    wait 2
    tap ui Buttons/Setting
    until ui Effects/Volume/More 3
    wait 1
    dump
    tap ui Effects/Volume/Less
    wait 0.2
    tap ui Effects/Volume/Less
    wait 0.2
    tap ui Effects/Volume/Less
    wait 0.2
    tap ui Effects/Volume/More
    wait 0.2
    # The middle of the music's track, then its far left, which would silence it at once.
    tap ui Music/Volume/Slider
    wait 0.2
    tap at 614 273
    wait 0.5
    dump
    back
    wait 1)",
                                      {.stage = "Stage003", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 2);
  EXPECT_THAT(Words(dumps[0]), Contains("100%")) << "each volume reads beside its track";
  EXPECT_THAT(Words(dumps[1]), IsSupersetOf({"80%", "50%"})) << "and follows its steps and the refused jump";
  // Contains compares whole texts, so "80%" and "50%" do not match "0%".
  EXPECT_THAT(Words(dumps[1]), Not(Contains("0%")));
  // Read from disk after the program has ended, so this checks what was saved and not just what
  // the sliders showed. The profile keeps a volume as a fraction, 0.8 for 80%.
  const Json options = ReadSavedProfile(folder.path() + "/data")["gameOptionsData"];
  EXPECT_FLOAT_EQ(options["sfxVolume"].AsFloat(), 0.8f);
  EXPECT_FLOAT_EQ(options["bgmVolume"].AsFloat(), 0.5f);
}

TEST_F(StageWidgetsPlayTest, HoldingThePortraitOnTheCardOpensTheHerosWholeCardWithTheHeroStandingInIt) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    tap ui Heroes/Hero_0
    wait 1
    hold ui Owner/Portrait 1
    wait 0.5
    screenshot card.png
    dump
    back
    wait 0.5
    dump
    tap ui Owner/Portrait
    wait 0.5
    dump)");
  ASSERT_EQ(dumps.count(), 3);
  EXPECT_THAT(Words(dumps[0]), IsSupersetOf({"Pia", "Cooking", "Crafting", "Combat"}))
      << "the card is headed by her name";
  EXPECT_THAT(Words(dumps[0]), Not(Contains("Hero")));
  EXPECT_EQ(dumps[0]["timeScale"].AsFloat(), 0) << "the stage waits while the card is open";
  // The hero's model, drawn into the well on the card's left; before the card opened the same place showed the
  // island's grass and paths, and no warm colours to speak of beyond what the card's own picture adds.
  const Vec2Int picture{150, 200}, size{200, 380};
  // The box holds 76000 pixels, so more than 6080 of them must be warm.
  EXPECT_GT(WarmShare("card.png", picture, size), 0.08f) << "the hero stands in the picture";
  // A second box on the plain part of the card is the counter-check: were the limit for warm too
  // loose, the card itself would pass it too.
  EXPECT_LT(WarmShare("card.png", {900, 420}, {200, 150}), 0.01f) << "and the card's blue is not taken for one";

  EXPECT_THAT(Words(dumps[1]), Not(Contains("Cooking")));
  EXPECT_EQ(dumps[1]["timeScale"].AsFloat(), 1);
  EXPECT_TRUE(ShowsControl(dumps[1], "Owner/Portrait")) << "the small card stays";

  // The same portrait answers a hold and a tap differently, and this dump follows the tap.
  EXPECT_THAT(Words(dumps[2]), Not(Contains("Cooking"))) << "a tap on the portrait only follows the hero";
}

TEST_F(StageWidgetsPlayTest, ATapOnAnotherToolInTheHerosWholeCardPutsItInHandAndOnTheOneInHandChangesNothing) {
  // Each tool taken out of the camp goes to the hand: the pickaxe, taken last, holds it, and the axe is in the bag.
  const List<Json> dumps = Play(std::string(kAxeInTheBag) + R"(
    tap entity main_camp
    until ui MainCamp 2
    tap ui MainCamp
    until text "Camp storage" 2
    wait 1
    tap ui Camp/Grid/Viewport/Content/pickaxe
    wait 1
    back
    wait 1
    tap ui Heroes/Hero_0
    wait 1
    dump
    hold ui Owner/Portrait 1
    wait 0.5
    tap ui PlayerInfoPopup(Clone)/Frame/Body/Bag/Viewport/Content/pickaxe
    wait 0.5
    screenshot pickaxe.png
    dump
    tap ui PlayerInfoPopup(Clone)/Frame/Body/Bag/Viewport/Content/axe
    wait 0.5
    screenshot axe.png
    dump
    back
    wait 0.5
    dump
    hold ui Owner/Portrait 1
    wait 0.5
    screenshot reopened.png)");
  ASSERT_EQ(dumps.count(), 4);
  // The small card shows the tool in hand beside the portrait, and a button to take up each other tool in the bag.
  const auto inHand = [](const Json& dump) {
    // Gives an empty text when neither tool is beside the portrait, which then fails the
    // comparison with a tool's name.
    for (const char* tool : {"axe", "pickaxe"}) {
      if (ShowsControl(dump, std::string("Owner/") + tool)) return std::string(tool);
    }
    return std::string();
  };
  // A tool counts as offered when its cell in the bag has a button to take it up. The tool in hand
  // has a cell without that button.
  const auto offered = [](const Json& dump, const std::string& tool) {
    return ShowsControl(dump, "Backpack/Viewport/Content/" + tool + "/Content/Equip");
  };
  // An assertion, because the rest of the test is about changing from the pickaxe to the axe and
  // means nothing from another start.
  ASSERT_EQ(inHand(dumps[0]), "pickaxe");
  EXPECT_TRUE(offered(dumps[0], "axe"));

  EXPECT_THAT(Words(dumps[1]), IsSupersetOf({"Axe", "Pickaxe"})) << "the whole card lists the tools as well";
  EXPECT_THAT(Words(dumps[1]), Not(Contains("!"))) << "and marks none of them new, as the small card does";
  EXPECT_THAT(Words(dumps[1]), Not(Contains("One thing in hand"))) << "the tool in hand is not taken up again";
  EXPECT_THAT(Words(dumps[2]), Not(Contains("One thing in hand"))) << "a tool for a tool is no question";

  EXPECT_THAT(Words(dumps[3]), Not(Contains("Cooking"))) << "the card closed";
  EXPECT_EQ(inHand(dumps[3]), "axe");
  EXPECT_TRUE(offered(dumps[3], "pickaxe"));
  EXPECT_FALSE(offered(dumps[3], "axe"));

  // The model in the card's well takes the axe in hand at the tap: from then on it looks as it does when the card is
  // opened again with the axe in hand, but for the small sway of the hero standing idle.
  const Vec2Int well{125, 160}, wellSize{250, 450};
  // The reopened card serves as the reference for the axe in hand. The picture taken with the
  // pickaxe must differ from it more than twice as much as the one taken after the tap: at 0.05
  // for the pickaxe, the axe has to stay below 0.025.
  const float withPickaxe = ChangedShare("pickaxe.png", "reopened.png", well, wellSize);
  EXPECT_GT(ChangedShare("pickaxe.png", "axe.png", well, wellSize), 0.02f) << "the pickaxe left the hand";
  EXPECT_LT(ChangedShare("axe.png", "reopened.png", well, wellSize) * 2, withPickaxe) << "and the axe is in it";
}

TEST_F(StageWidgetsPlayTest, TheChosenQualityTabTurnsAmberAndTheOneBeforeItGoesBackToBlue) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    tap ui Buttons/Setting
    until ui Levels/Low 3
    wait 1
    screenshot before.png
    dump
    tap ui Levels/Low
    wait 0.5
    screenshot after.png
    dump
    back
    wait 0.5)");
  ASSERT_EQ(dumps.count(), 2);
  // Both positions come from the first dump and serve for both screenshots, so the tabs must stay
  // in place when the choice changes.
  const Json low = Control(dumps[0], "Levels/Low"), high = Control(dumps[0], "Levels/High");
  // Control gives a null Json for a path it does not find, and AmberShare would then have no
  // position to look at.
  ASSERT_FALSE(low.isNull());
  ASSERT_FALSE(high.isNull());
  EXPECT_GT(AmberShare("before.png", high), 0.3f) << "a new profile plays on high";
  EXPECT_LT(AmberShare("before.png", low), 0.05f);
  EXPECT_GT(AmberShare("after.png", low), 0.3f);
  EXPECT_LT(AmberShare("after.png", high), 0.05f);
}

/// The back key closes the ring of heroes, which stands over everything else, rather than opening the settings under
/// it.
TEST_F(StageWidgetsPlayTest, TheBackKeyClosesTheHeroesRing) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    hold ui Follow 1
    wait 0.5
    back
    # The settings, had they opened, are up and have stopped the stage by then.
    wait 1
    dump)");
  ASSERT_EQ(dumps.count(), 1);
  // That the hold opens the ring in the first place is checked by the next test, which takes a
  // dump right after the same steps.
  EXPECT_FALSE(ShowsControl(dumps[0], "Views/Root/CircleMenu(Clone)"));
  EXPECT_THAT(Words(dumps[0]), Not(Contains("Graphics"))) << "no settings";
  EXPECT_EQ(dumps[0]["timeScale"].AsFloat(), 1);
}

TEST_F(StageWidgetsPlayTest, HoldingTheFollowButtonOpensTheHeroesRingAndADragOntoOneFollowsThatHero) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    hold ui Follow 1
    wait 0.5
    dump
    tap at 150 300
    wait 0.5
    dump
    hold ui Follow 1
    wait 0.5
    # From the middle of the ring to the hero on its right, the second of the squad.
    drag at 640 360 to at 807 360
    wait 2
    dump)");
  ASSERT_EQ(dumps.count(), 3);
  EXPECT_TRUE(ShowsControl(dumps[0], "Views/Root/CircleMenu(Clone)"));
  EXPECT_THAT(Words(dumps[0]), Contains("Drag to a hero to follow them"));
  // The cook's place on the screen stands for the view, since a camera that moved would shift it.
  // The comparison relies on the cook standing still between the two dumps.
  const Vec2 cookBefore{Entity(dumps[0], "cook")["x"].AsFloat(), Entity(dumps[0], "cook")["y"].AsFloat()};

  EXPECT_FALSE(ShowsControl(dumps[1], "Views/Root/CircleMenu(Clone)")) << "a tap beside the ring closes it";
  EXPECT_EQ(cookBefore, Vec2(Entity(dumps[1], "cook")["x"].AsFloat(), Entity(dumps[1], "cook")["y"].AsFloat()))
      << "and the view stays where it was";

  EXPECT_FALSE(ShowsControl(dumps[2], "Views/Root/CircleMenu(Clone)"));
  const Json woodcutter = Entity(dumps[2], "woodcutter");
  // The middle of a 1280x720 screen is (640, 360). A woodcutter at (660, 390) is about 36 pixels
  // away and passes, one at (670, 390) is about 42 away and does not. The margin leaves room for a
  // camera that does not centre the hero to the pixel.
  EXPECT_LT(Distance({woodcutter["x"].AsFloat(), woodcutter["y"].AsFloat()}, {640, 360}), 40) << "the camera follows";
}

}  // namespace
}  // namespace tide
