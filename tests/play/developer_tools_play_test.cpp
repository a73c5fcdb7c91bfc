/*
 * Drives the program by scripts of taps, waits and dumps, and checks the cheats of the developers'
 * menu by what they leave behind. A test joins script fragments into one string and runs it on a
 * temporary folder. Its evidence comes from the dumps, returned in the order in which the script
 * took them, from the save files below the folder, from screenshots, and once from the program's
 * raw output. Runs on the same folder build on each other's saves, so their order matters in the
 * tests that play more than once.
 */
#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "game/core/files/file_io.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// The fragments begin and end with a line break, so they can be joined to each other and to bare
// words: `std::string(kGullCove) + "dump"` still puts `dump` on a line of its own.
constexpr const char* kOpenMenu = R"(
    tap ui DeveloperTools/Menu/Area/Toggle
    wait 0.5
)";
// Folding goes through a control inside the menu, so this fragment needs the menu open. Tests run
// it before they tap the ground or take a picture.
constexpr const char* kCloseMenu = R"(
    tap ui DeveloperTools/Menu/Area/Menu/Header/Row/Collapse
    wait 0.5
)";
// Does not choose the stage: it waits for a stage's settings button, so the caller has to pass
// "Stage003" as the stage as well.
constexpr const char* kGullCove = R"(
    until ui Buttons/Setting
    wait 3
)";

/// Plays the developers' tools through the real program, started with `--developer`, on one data folder for all the
/// runs of a test.
class DeveloperToolsPlayTest : public testing::Test {
 protected:
  /// With a `seed`, chance is drawn the same in every run.
  List<Json> Play(const std::string& script, const std::string& stage = "", const std::string& seed = "") {
    // Goes on from whatever earlier runs of the same test left in `folder`.
    return PlayIn(folder, script, stage, true, seed);
  }
  // Static and given its folder, so that a test can play on a folder of its own and also without
  // the flag.
  static List<Json> PlayIn(const TemporaryFolder& where, const std::string& script, const std::string& stage,
                           bool developer, const std::string& seed = "") {
    return PlayScript(where.path(), script,
                      {.program = developer ? "tidecamp --developer" : "tidecamp", .stage = stage, .seed = seed});
  }
  // Saves lie in `data` below the folder, while screenshots are read from the folder itself.
  std::string DataFolder() const { return folder.path() + "/data"; }

  /// The running save of a stage, as the program left it.
  Json StageSave(const std::string& stageId) const {
    // For "Stage003" this reads `StageSaveFile_Stage003_0.sav`. The run that writes it must have
    // ended before this is called.
    return Json::Parse(
        FileIO::LoadFileData<std::string>(DataFolder() + "/StageSaveFile_" + stageId + "_0.sav").value());
  }
  /// The hit points and invincibility of each hero in a stage's save, by hero.
  Map<std::string, std::pair<float, bool>> HeroHitPoints(const std::string& stageId) const {
    // A hero whose entity or `Attackable` record is not in the save gets no entry at all, rather
    // than one with zero hit points. Callers have to ask `Contains` before `Get`.
    Map<std::string, std::pair<float, bool>> heroes;
    const Json save = StageSave(stageId);
    for (const Json::Member& member : save["EntityData"].members()) {
      const Json* row = member.value.Find("entityConfigId");
      // An entity without a textual config id gets the empty string here and is passed over by the
      // next line.
      const std::string id = row && row->isText() ? row->AsText() : "";
      if (id != "forager" && id != "woodcutter" && id != "fisher" && id != "cook") continue;
      for (const Json& record : member.value["componentData"].items()) {
        const Json* kind = record.Find("id");
        if (kind && kind->isText() && kind->AsText() == "Attackable")
          heroes[id] = {record["hp"].AsFloat(), record["invincible"].AsBool()};
      }
    }
    return heroes;
  }
  /// How bright the picture is on average, in a box of pixels counted from the top left.
  float Brightness(const std::string& picture, Vec2Int from, Vec2Int size) const {
    const Bitmap bitmap = Bitmap::Decode(Files::Read(folder.path() + "/" + picture));
    float sum = 0;
    for (int y = from.y; y < from.y + size.y; ++y) {
      for (int x = from.x; x < from.x + size.x; ++x) {
        // The box counts rows from the top, the bitmap from the bottom, hence the flip: in a
        // picture 720 high, y = 0 reads row 719. Nothing clamps the box, so it has to lie inside
        // the picture.
        const Color32 pixel = bitmap.At(x, bitmap.size.y - 1 - y);
        // Scales a pixel to 0 for black and 1 for white: (255 + 255 + 255) / 765 = 1. The average
        // returned below is therefore between 0 and 1 too.
        sum += (pixel.r + pixel.g + pixel.b) / (3.0f * 255);
      }
    }
    // The box must not be empty, or this divides by zero.
    return sum / static_cast<float>(size.x * size.y);
  }
  /// How many pixels of the picture are drawn in a colour that no island has: debug lines'.
  int PurePixels(const std::string& picture, Color32 color) const {
    // Rows need no flip here, since the whole picture is counted and the place of a pixel does not
    // matter.
    const Bitmap bitmap = Bitmap::Decode(Files::Read(folder.path() + "/" + picture));
    int count = 0;
    for (int y = 0; y < bitmap.size.y; ++y) {
      for (int x = 0; x < bitmap.size.x; ++x) {
        const Color32 pixel = bitmap.At(x, y);
        // Leaves room for blended edges: for pure green, a pixel counts with green from 216 up and
        // red and blue up to 39. Alpha is not compared.
        const auto near = [](int a, int b) { return std::abs(a - b) < 40; };
        count += near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b) ? 1 : 0;
      }
    }
    return count;
  }

  // GoogleTest makes a new fixture object for each test, so tests never see each other's saves,
  // while the runs within one test share them.
  TemporaryFolder folder;
};

// Looks at four scenes, first without the flag and then with it. The run without it shows that the
// tools are absent, the run with it that the dump would have listed them had they been there.
TEST_F(DeveloperToolsPlayTest, WithoutTheFlagNoSceneHoldsAnyToolAndWithItEveryOneDoes) {
  const std::string title = R"(
    until ui TitlePage/Start
    wait 5
    dump
    tap ui TitlePage/Start
    until ui OpeningPage/Skip
    tap ui OpeningPage/Skip
    until entity woodcutter 60
    wait 1
    dump)";
  const std::string hub = R"(
    until ui Play
    wait 1
    dump)";
  for (const bool developer : {false, true}) {
    // Made anew for each pass, so that the pass with the flag does not start from the saves of the
    // one without. The three runs of a pass share it.
    const TemporaryFolder runs;
    List<Json> dumps = PlayIn(runs, title, "", developer);
    dumps.AddRange(PlayIn(runs, hub, "recruitIslandScene", developer));
    dumps.AddRange(PlayIn(runs, std::string(kGullCove) + "dump", "Stage003", developer));
    // Two dumps from the title script, one from the hub and one from the stage. A run that stopped
    // early would otherwise leave scenes unchecked without a failure.
    ASSERT_EQ(dumps.count(), 4);
    for (const Json& dump : dumps) {
      const List<std::string> tools =
          dump["developerTools"].items().Select([](const Json& path) { return path.AsText(); });
      if (developer) {
        EXPECT_THAT(tools, Contains("DeveloperTools/Menu")) << dump["scene"].AsText();
        EXPECT_TRUE(ShowsControl(dump, "DeveloperTools/Menu/Area/Toggle")) << dump["scene"].AsText();
      } else {
        EXPECT_THAT(tools, IsEmpty()) << dump["scene"].AsText();
        EXPECT_FALSE(ShowsText(dump, "Expand")) << dump["scene"].AsText();
      }
    }
  }
}

// Cheats before the game is entered, then follows the result through the change of scene: one tap
// on "+100 Gem" has to appear both in the saved profile and on the hub's screen.
TEST_F(DeveloperToolsPlayTest, GemsCheatedAtTheTitleShowInTheHub) {
  const List<Json> dumps = Play(std::string(R"(
    until ui TitlePage/Start
    wait 5)") + kOpenMenu + R"(
    tap text "PlayerSave"
    wait 0.5
    tap text "Clear All Tutorial Stages"
    tap text "End tutoriual"
    tap text "+100 Gem"
    wait 0.5)" + kCloseMenu + R"(
    tap ui TitlePage/Start
    until ui OpeningPage/Skip
    tap ui OpeningPage/Skip
)" + kHubGifts + R"(
    dump)");
  ASSERT_EQ(dumps.count(), 1);
  EXPECT_EQ(dumps[0]["scene"].AsText(), "recruitIslandScene") << "with the tutorial's stages cleared, on to the hub";
  EXPECT_EQ(ReadSavedProfile(DataFolder())["gem"].AsInt(), 100);
  EXPECT_TRUE(ShowsText(dumps[0], "100")) << "the currency bar";
}

// The gems are added before the deletion so that a profile that survived it would betray itself
// with 100 gems instead of 0. Deleting takes two taps, "DeleteSave" and then "Sure?".
TEST_F(DeveloperToolsPlayTest, DeletingTheSavesQuitsAndTheNextStartHasANewProfile) {
  Play(std::string(R"(
    until ui TitlePage/Start
    wait 5)") +
       kOpenMenu + R"(
    tap text "PlayerSave"
    wait 0.5
    tap text "+100 Gem"
    tap text "Back"
    wait 0.5
    tap text "DeleteSave"
    wait 0.5
    tap text "Sure?"
    wait 5
    # The program has quit: this line is never reached.
    tap text "Never there")");
  // Quitting writes the profile that the next use made anew, or nothing.
  if (Files::Exists(DataFolder() + "/PlayerSaveFile.sav")) EXPECT_EQ(ReadSavedProfile(DataFolder())["gem"].AsInt(), 0);

  // Runs on the same folder as the first script, so it meets exactly what the deletion left there.
  Play(R"(
    until ui TitlePage/Start
    wait 2)");
  EXPECT_EQ(ReadSavedProfile(DataFolder())["gem"].AsInt(), 0) << "a new profile";
}

// One long run with four dumps: the untouched stage, the creature just spawned, the stage after
// the time and resource cheats, and the finished building. The ground is tapped before the menu
// opens, because that tap decides where the creature will stand.
TEST_F(DeveloperToolsPlayTest, StageCheatsSpawnWhereTappedSkipADayAndBuildAtOnce) {
  const List<Json> dumps = Play(std::string(kGullCove) + R"(
    dump
    tap at 1100 230
    wait 0.5)" + kOpenMenu + R"(
    tap text "Entity"
    wait 0.5
    drag at 530 480 to at 530 180
    wait 1
    tap text "creature01"
    dump
    drag at 530 200 to at 530 650
    wait 1
    tap text "Back"
    wait 0.3
    tap text "Survival"
    wait 0.3
    tap text "+time"
    tap text "+time"
    tap text "+time"
    tap text "+time"
    tap text "+time"
    tap text "+time"
    tap text "+time"
    tap text "+time"
    tap text "+time"
    tap text "+time"
    tap text "+time"
    tap text "+time"
    tap text "+Res"
    tap text "InstantConstruction")" +
                                    kCloseMenu + R"(
    # The wood that +Res brought into the camp's store is what the cook was waiting for; the panels that her words
    # hid come back with the menu open.
    until text "Ten good logs in the store! Tap the fire and feed it before dark, and it keeps going all night." 10
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    until text "The gulls went quiet over the spit a moment ago. They never do that."
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    until text "Then we build walls before dark. Stone from the ridge, and keep an eye on the water."
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 1)" + kCloseMenu + R"(
    dump
    tap ui Build/Button
    wait 0.5
    tap text "Defence"
    wait 0.5
    tap ui Building_0
    wait 1
    tap ui Confirm
    wait 1
    tap ui BuildingModePanel/Area/Exit
    wait 0.5
    dump)",
                                "Stage003");
  ASSERT_EQ(dumps.count(), 4);
  EXPECT_TRUE(ShowsText(dumps[0], "Day 0"));
  // `Find` gives a null value when no entity matches, which the assertion below catches before its
  // coordinates are read.
  const Json wolf =
      dumps[1]["entities"].items().Find([](const Json& each) { return each["id"].AsText() == "creature01"; });
  ASSERT_FALSE(wolf.isNull()) << "the test wolf stands on the screen, behind the menu";
  // The dump's coordinates are compared directly with those of the tap. A creature at (1140, 260)
  // is 50 away and passes, one at (1150, 270) is about 64 away and fails.
  EXPECT_LT(Distance(Vec2(wolf["x"].AsFloat(), wolf["y"].AsFloat()), Vec2(1100, 230)), 60)
      << "where the ground was tapped";

  // 12 × 2 hours = 24 hours, just enough to turn the day once. Dropping a single "+time" from the
  // script would leave the clock short of a full day.
  EXPECT_TRUE(ShowsText(dumps[2], "Day 1")) << "twelve jumps of two hours";
  EXPECT_FALSE(ShowsText(dumps[2], "Day 0"));
  EXPECT_TRUE(ShowsText(dumps[2], "50")) << "the stone that +Res brought";

  EXPECT_TRUE(ShowsText(dumps[3], "Palisade is finished.")) << "half a second after the site was placed";
}

// Both pictures come from one run at the same zoom, so the same box of pixels shows the same
// ground. The menu is folded before the second picture, as it was not yet open in the first.
TEST_F(DeveloperToolsPlayTest, TheFogCheatRevealsTheIsland) {
  Play(std::string(kGullCove) + R"(
    pinch 0.25
    wait 1
    screenshot before.png)" +
           kOpenMenu + R"(
    tap text "Survival"
    wait 0.3
    tap text "ToggleFog")" +
           kCloseMenu + R"(
    wait 0.5
    screenshot after.png)",
       "Stage003");
  // The far end of the island, dark under the fog at first.
  const Vec2Int corner{1000, 160}, size{200, 120};
  // On the scale from 0 to 1, a box at 0.10 before has to be above 0.25 after, more than small
  // changes in the scene would bring about.
  EXPECT_GT(Brightness("after.png", corner, size), Brightness("before.png", corner, size) + 0.15f);
  // The picture shows the effect, the save shows that the stage's own switch was turned.
  EXPECT_FALSE(StageSave("Stage003")["GeneralData"]["StageData"]["enableFog"].AsBool());
}

// Three runs on one folder, all with the same seed: a baseline, a raid on the invincible squad,
// and the same raid once more. The "invincible" button flips a state that the stage's save carries
// over, so the tap in the second run turns it on and the same tap in the third turns it off.
// Reordering the runs would reverse what they test.
TEST_F(DeveloperToolsPlayTest, AnInvincibleSquadComesThroughARaidUnhurtAndAVulnerableOneDoesNot) {
  // Opens the menu itself, so it has to follow a script that has left the menu folded. Four of one
  // creature and two of the other are spawned, then the fight gets 40 seconds with the menu out of
  // the way.
  const std::string raid = std::string(kOpenMenu) + R"(
    tap text "Enemy"
    wait 0.3
    tap text "creature01"
    tap text "creature01"
    tap text "creature01"
    tap text "creature01"
    tap text "creature02"
    tap text "creature02")" +
                           kCloseMenu + R"(
    wait 40)";
  // The raid is drawn the same in every run: unseeded, now and then it never came to blows within the wait.
  const std::string seed = "2";
  Play(std::string(kGullCove) + "wait 3", "Stage003", seed);
  const Map<std::string, std::pair<float, bool>> fresh = HeroHitPoints("Stage003");
  // Makes sure of all four heroes in the baseline, since the loop after the second run looks each
  // of its heroes up there.
  ASSERT_EQ(fresh.count(), 4);

  Play(std::string(kGullCove) + kOpenMenu + R"(
    tap text "Survival"
    wait 0.3
    tap text "invincible"
    tap text "Back"
    wait 0.3)" +
           kCloseMenu + raid,
       "Stage003", seed);
  for (const auto& [hero, state] : HeroHitPoints("Stage003")) {
    EXPECT_TRUE(state.second) << hero;
    // Exact equality of floats is meant: an untouched value should come back from the save just as
    // it was.
    EXPECT_EQ(state.first, fresh.Get(hero).first) << hero;
  }

  Play(std::string(kGullCove) + kOpenMenu + R"(
    tap text "Survival"
    wait 0.3
    tap text "invincible"
    tap text "Back"
    wait 0.3)" +
           kCloseMenu + raid,
       "Stage003", seed);
  const Map<std::string, std::pair<float, bool>> after = HeroHitPoints("Stage003");
  EXPECT_TRUE(after.Values().Any([&](const std::pair<float, bool>& state) { return !state.second; }));
  // A hero who is no longer in the save counts as hurt. `Contains` has to come first, so that
  // `Get` is not asked for a hero who is missing.
  EXPECT_TRUE(fresh.Keys().Any([&](const std::string& hero) {
    return !after.Contains(hero) || after.Get(hero).first < fresh.Get(hero).first;
  })) << "the same raid hurts a squad that can be hurt";
}

// The first run goes from the title to the test scene and from there straight into a stage,
// opening the menu again after the first change of scene. The second starts in the stage and uses
// the inspector's tab.
TEST_F(DeveloperToolsPlayTest, TheTestSceneOpensFromTheTitleAndOpensAStageDirectlyWhoseInspectorButtonsWork) {
  const List<Json> scene = Play(std::string(R"(
    until ui TitlePage/Start
    wait 3)") + kOpenMenu + R"(
    tap text "DebugTestScene"
    until scene DebugTestScene 20
    wait 2)" + kOpenMenu + R"(
    dump
    tap text "Stage003"
    until ui Buttons/Setting 30
    wait 2
    dump)");
  ASSERT_EQ(scene.count(), 2);
  EXPECT_TRUE(ShowsText(scene[0], "Test scene: 1 + 2 !!!")) << "the label filled its format";
  EXPECT_TRUE(Words(scene[0]).Any([](const std::string& lines) { return lines.starts_with("Toggle "); }))
      << "the menu's log names what the interface had under the finger: the tab that unfolded it";
  EXPECT_EQ(scene[1]["scene"].AsText(), "Stage003") << "a stage's scene opened without entering the stage";
  for (const char* hero : {"forager", "woodcutter", "fisher", "cook"})
    EXPECT_TRUE(scene[1]["entities"].items().Any([&](const Json& each) { return each["id"].AsText() == hero; }))
        << hero << ", of the squad made up from the stage and the default heroes";

  const List<Json> stage = Play(std::string(kGullCove) + kOpenMenu + R"(
    tap ui Menu/Header/Row/Inspector
    wait 0.5
    tap text "TestSpawnPosition"
    wait 3
    dump)",
                                "Stage003");
  ASSERT_EQ(stage.count(), 1);
  // Three seconds at one marker each half second make about six, so five leaves one to spare for
  // timing.
  EXPECT_GE(stage[0]["entities"].items().CountIf(
                [](const Json& each) { return each["id"].AsText() == "maplocation_indicator"; }),
            5)
      << "one marker each half second, in a spiral";
}

// Samples the drawn lines forty times in about four seconds, turns the samples into a row of on
// and off for each line, and then checks how long any stretch of on lasts.
TEST_F(DeveloperToolsPlayTest, TheTracerGunShowsEachHitAndHidesItAMomentLater) {
  std::string script = std::string(kGullCove) + kOpenMenu + R"(
    tap text "Weapons"
    wait 0.5
    tap text "tracer_gun"
    wait 0.3
    tap text "Back"
    wait 0.3
    tap text "Enemy"
    wait 0.3
    tap text "creature01")" +
                       kCloseMenu;
  // A look every tenth of a second while the two heroes who can hold it shoot the wolf.
  for (int look = 0; look < 40; ++look) script += "wait 0.1\ndump\n";
  const List<Json> dumps = Play(script, "Stage003");
  ASSERT_EQ(dumps.count(), 40);

  // By the path of a line, whether it was seen at each look; the index in the list is the number
  // of the look.
  Map<std::string, List<bool>> shown;
  for (int look = 0; look < dumps.count(); ++look) {
    for (const Json& line : dumps[look]["lines"].items()) {
      const std::string path = line["path"].AsText();
      // Lines drawn by anything else are left out, as they may stand for longer.
      if (path.find("test_gun") == std::string::npos) continue;
      // A line may turn up late or skip looks, so the gap is filled with false first. One first
      // seen at look 7 gets false for 0 to 6, and `seen[7]` then exists to be set.
      List<bool>& seen = shown[path];
      while (seen.count() <= look) seen.Add(false);
      seen[look] = true;
    }
  }
  ASSERT_FALSE(shown.empty()) << "a hit on the wolf drew a line from a tracer gun";
  for (auto& [path, seen] : shown) {
    while (seen.count() < dumps.count()) seen.Add(false);
    // Length of the current stretch of on: the looks on, on, off, on give 1, 2, 0, 1. Three in a
    // row, about 0.3 seconds, is the longest allowed, while a gun may fire again after a gap.
    int run = 0;
    for (const bool on : seen) {
      run = on ? run + 1 : 0;
      EXPECT_LE(run, 3) << path << ": the line of a hit is gone a moment later, not left standing";
    }
    // Depends on the padding above: a line last seen before the final look ends in false.
    EXPECT_FALSE(seen.back()) << path;
  }
}

// Uses `RunScript` rather than `Play`, because the answer of this cheat is in the program's log
// and not in a dump. The typing also tests correction: "Minimx" loses its x to the middle `type`,
// and "ap" makes it "Minimap".
TEST_F(DeveloperToolsPlayTest, ANameTypedIntoTheLogCheatFindsItsObject) {
  const ProgramResult result = RunScript(folder.path(), std::string(kGullCove) + kOpenMenu + R"(
    tap text "DebugLog"
    wait 0.3
    tap text "Name of the object to log"
    type "Minimx"
    type "\\b"
    type "ap"
    wait 0.3
    dump
    tap text "Log Children"
    wait 0.3)",
                                         {.program = "tidecamp --developer --verbose", .stage = "Stage003"});
  EXPECT_EQ(result.status, 0) << result.output;
  // The quotes are part of the search, so the field has to hold this text and nothing more. A
  // leftover x would not match.
  EXPECT_THAT(result.output, testing::HasSubstr("\"text\":\"Minimap|\"")) << "the field shows what was typed";
  EXPECT_THAT(result.output, testing::HasSubstr("Log Children:Minimap"));
  EXPECT_THAT(result.output, testing::HasSubstr("Child 0:Rig"));
}

TEST_F(DeveloperToolsPlayTest, AWinCheatEndsTheStageInVictory) {
  const List<Json> dumps = Play(std::string(kGullCove) + kOpenMenu + R"(
    tap text "Win TTT"
    until text "1-4 stars" 20
    tap text "1-4 stars"
    until ui MessagePopup(Clone)/Frame/CloseButton
    tap ui MessagePopup(Clone)/Frame/CloseButton
    until ui Collect 20
    dump)",
                                "Stage003");
  ASSERT_EQ(dumps.count(), 1);
  EXPECT_TRUE(ShowsControl(dumps[0], "Collect")) << "the result of a won stage";
  const Json profile = ReadSavedProfile(DataFolder());
  // A lower bound, so gems from another source would not break the test.
  EXPECT_GE(profile["gem"].AsInt(), 50) << "the first win's reward is paid";
}

// The switch's label carries its state, so tapping "Drawing: off" and later "Drawing: on" also
// proves that the first tap took effect.
TEST_F(DeveloperToolsPlayTest, TheDrawingSwitchShowsTheWayOfAHeroSentAcrossTheCampAndHidesItAgain) {
  // The first tap selects the hero, the second sends him to a point on the ground.
  constexpr const char* kSendWoodcutter = R"(
    tap entity woodcutter
    wait 1
    tap at 405 425
    wait 1)";
  // The hero is sent off again before the second picture. Without a new way to walk, its lines
  // could be missing simply because he had arrived.
  Play(std::string(kGullCove) + kOpenMenu + R"(
    tap text "Drawing: off")" +
           kCloseMenu + kSendWoodcutter + R"(
    screenshot shown.png)" +
           kOpenMenu + R"(
    tap text "Drawing: on")" +
           kCloseMenu + R"(
    tap entity woodcutter
    wait 1
    tap at 760 420
    wait 1
    screenshot hidden.png)",
       "Stage003");
  // The line along the corners of the way, and the cross where it ends.
  EXPECT_GT(PurePixels("shown.png", {0, 255, 0, 255}), 150);
  EXPECT_GT(PurePixels("shown.png", {255, 0, 0, 255}), 15);
  // A few pixels are allowed instead of none, since the scene itself may hold some that come close
  // to the colour.
  EXPECT_LT(PurePixels("hidden.png", {0, 255, 0, 255}), 10);
  EXPECT_LT(PurePixels("hidden.png", {255, 0, 0, 255}), 10);
}

TEST_F(DeveloperToolsPlayTest, AGeneratedIslandStartsWithTheSquadAndCampInViewAndTheSpawnSpiralRoundThem) {
  // Islands whose origin lies in the sea, where a start marker made before the island was built would stand.
  const std::array<std::pair<const char*, const char*>, 2> islands{
      {{"daily_treasure_easy", "1"}, {"frost_tide_easy", "9"}}};
  for (const auto& [stageId, seed] : islands) {
    // Each island gets its own folder, so the second does not start from the saves of the first.
    const TemporaryFolder runs;
    const List<Json> dumps =
        PlayScript(runs.path(), std::string(R"(
    until ui Buttons/Setting 60
    wait 3
    dump)") + kOpenMenu + R"(
    tap ui Menu/Header/Row/Inspector
    wait 0.5
    tap text "TestSpawnPosition"
    wait 3
    dump)",
                   {.program = "tidecamp --developer", .stage = stageId, .size = "1280x720", .seed = seed});
    ASSERT_EQ(dumps.count(), 2) << stageId;
    // Counts the entities with this id in the dump.
    const auto inView = [](const Json& dump, const std::string& id) {
      return dump["entities"].items().CountIf([&](const Json& each) { return each["id"].AsText() == id; });
    };
    // Exactly one, so a hero placed twice fails as well as one who is missing.
    for (const char* hero : {"forager", "woodcutter", "fisher", "cook"})
      EXPECT_EQ(inView(dumps[0], hero), 1) << stageId << " seed " << seed << ": " << hero << " in view at the start";
    EXPECT_EQ(inView(dumps[0], "main_camp"), 1) << stageId << " seed " << seed << ": the camp beside the squad";
    EXPECT_GE(inView(dumps[1], "maplocation_indicator"), 5)
        << stageId << " seed " << seed << ": the spiral laid from the squad's start, in view";
  }
}

}  // namespace
}  // namespace tide
