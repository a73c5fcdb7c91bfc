/*
 * Plays the stage through scripts of taps and judges it by the dumps they take: JSON snapshots of
 * entities, controls, texts and time scale. The tests read the dumps by index, so a dump added to
 * or taken from a script shifts the checks below it. What one run saves in the folder is there for
 * the next run of the same test.
 */
#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

/// Gull Cove played by taps: a hero's skill on the grid, wood gathered, a palisade placed from building mode, stone
/// gathered, the base upgraded from its command on the grid, and a hero called home from it across a resume.
class CommandGridPlayTest : public testing::Test {
 protected:
  List<Json> Play(const std::string& script) { return PlayScript(folder.path(), script, {.stage = "Stage003"}); }

  // Looks for an exact id, so a camp that has become "base_station2" is no longer found as
  // "base_station1".
  static bool HasEntity(const Json& dump, const std::string& id) {
    return dump["entities"].items().Any([&](const Json& each) { return each["id"].AsText() == id; });
  }

  /// Where an entity stands on the screen, in pixels.
  static Vec2 ShownAt(const Json& dump, const std::string& id) {
    for (const Json& each : dump["entities"].items()) {
      if (each["id"].AsText() == id) return {each["x"].AsFloat(), each["y"].AsFloat()};
    }
    // Records the failure without ending the test; the caller goes on with the point 0, 0, so
    // distances taken from it mean nothing.
    ADD_FAILURE() << id << " is not on screen";
    return {};
  }

  // Made anew for each test but shared by its runs, which is how a second Play resumes the stage
  // that the first one left.
  TemporaryFolder folder;
};

TEST_F(CommandGridPlayTest, APalisadeAndABaseUpgradeAreAllTaps) {
  // The tap at 327 365 goes by raw pixels, so it hangs on the default window size and on where the
  // camera stands by then. The three bubbles are tapped away in turn before the build button is
  // used.
  const List<Json> dumps = Play(R"(
    until entity forager 60
    wait 2
    tap entity forager
    wait 0.5
    dump
    tap entity driftwood
    until text "Ten good logs in the store! Tap the fire and feed it before dark, and it keeps going all night." 120
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    until text "The gulls went quiet over the spit a moment ago. They never do that."
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    until text "Then we build walls before dark. Stone from the ridge, and keep an eye on the water."
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 12
    tap ui Build/Button
    wait 0.5
    tap text "Defence"
    wait 0.5
    tap ui Building_0
    wait 1
    tap ui Confirm
    wait 1
    tap ui BuildingModePanel/Area/Exit
    wait 6
    dump
    tap entity fisher
    wait 0.5
    tap at 327 365
    wait 60
    tap entity transformation_facility
    wait 1
    tap ui Command_3/Plate
    wait 1
    tap ui UpgradeButton
    wait 40
    dump)");
  ASSERT_EQ(dumps.count(), 3);
  EXPECT_TRUE(Enabled(dumps[0], "Command_4/Plate")) << "the hero's skill is ready";
  EXPECT_TRUE(HasEntity(dumps[1], "palisade"));
  EXPECT_TRUE(HasEntity(dumps[2], "base_station2"));
  EXPECT_TRUE(ShowsText(dumps[2], "0/3")) << "the bigger base has a third builder";
}

TEST_F(CommandGridPlayTest, BackToCampCallsABusyHeroHomeFromTheGridAndTheWalkOutlastsAResume) {
  const List<Json> dumps = Play(R"(
    until entity forager 60
    wait 2
    tap entity forager
    wait 0.5
    tap entity driftwood
    wait 5
    dump
    press ui Command_0/Plate
    wait 1
    dump
    release
    wait 0.5
    tap ui Command_0/Plate
    wait 1.2
    dump)");
  ASSERT_EQ(dumps.count(), 3);
  // Both points come from the same dump, so a camera that has panned between dumps shifts them
  // alike and leaves the distance as it was.
  const auto fromCamp = [](const Json& dump) {
    return Distance(ShownAt(dump, "forager"), ShownAt(dump, "base_station1"));
  };
  EXPECT_GT(fromCamp(dumps[0]), 250) << "out at the driftwood";
  EXPECT_TRUE(ShowsText(dumps[1], "Back to camp")) << "a hold names the command";
  // At least 40 pixels nearer: from 300 away, say, the hero must now be within 260. Standing still
  // or drifting a little does not pass.
  EXPECT_LT(fromCamp(dumps[2]), fromCamp(dumps[0]) - 40) << "on the way";
  EXPECT_GT(fromCamp(dumps[2]), 150) << "and still far from the hut when the game is left";

  // No tap follows the resume, so the only thing that can bring the hero home is the order given
  // before it.
  const List<Json> resumed = Play(R"(
    until entity forager 60
    dump
    wait 8
    dump)");
  ASSERT_EQ(resumed.count(), 2);
  // These are places on the screen from two runs, so the camera has to come back to the same view
  // too; 30 pixels are allowed for steps taken around the save.
  EXPECT_NEAR(Distance(ShownAt(resumed[0], "forager"), ShownAt(dumps[2], "forager")), 0, 30) << "back where it was";
  EXPECT_LT(fromCamp(resumed[1]), 120) << "and it walks on to the hut untouched";
}

TEST_F(CommandGridPlayTest, AHeldSkillInTheGridsLowestRowTellsWhatItIsAboveTheFinger) {
  const List<Json> dumps = PlayScript(folder.path(), R"(
    until entity fisher 60
    wait 2
    tap entity fisher
    wait 0.5
    dump
    press ui Command_6/Plate
    wait 1
    dump
    release)",
                                      {.stage = "Stage003", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 2);
  // Taken from the dump before the press, when the button stands at its resting place.
  const Json held = FindControl(dumps[0], "Command_6/Plate");
  ASSERT_FALSE(held.isNull()) << "the fisher's skill sits in the grid's lowest row";
  const List<std::string> before = Words(dumps[0]);
  // The tip is whatever the second dump shows that the first did not, compared by text; a line of
  // the tip already on the screen elsewhere would not be counted.
  const List<Json> tip =
      dumps[1]["texts"].items().Where([&](const Json& each) { return !before.Contains(each["text"].AsText()); });
  ASSERT_GE(tip.count(), 2) << "its name and what it does";
  for (const Json& each : tip) {
    // Screen y grows downwards, so above the button means a smaller y, and more than 0 keeps the
    // text from running off the top.
    EXPECT_LT(each["y"].AsInt(), held["y"].AsInt()) << each["text"].AsText() << ": above the held button";
    EXPECT_GT(each["y"].AsInt(), 0) << each["text"].AsText();
  }
}

TEST_F(CommandGridPlayTest, ASkillWaitingForItsTargetIsLeftByTheBackKeyOrTheCancelButton) {
  // Targeting is entered twice, since each way out needs its own: dump 0 is taken while the skill
  // waits, dump 1 after the back key and dump 2 after the cancel button.
  const List<Json> dumps = PlayScript(folder.path(), R"(
    until entity fisher 60
    wait 2
    tap entity fisher
    wait 0.5
    tap ui Command_6/Plate
    wait 0.5
    dump
    back
    wait 0.5
    dump
    tap ui Command_6/Plate
    wait 0.5
    tap ui Command_8/Plate
    wait 0.5
    dump)",
                                      {.stage = "Stage003", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 3);
  ASSERT_TRUE(ShowsText(dumps[0], "Tap a target")) << "the skill waits for its target";
  EXPECT_LT(dumps[0]["timeScale"].AsFloat(), 1.0f);
  const Json cancel = FindControl(dumps[0], "Command_8/Plate");
  ASSERT_FALSE(cancel.isNull());
  // The dump marks a dead button by having the key at all, so its presence is tested and not its
  // value.
  EXPECT_FALSE(cancel.Contains("disabled")) << "the way out is a live button";
  for (const int left : {1, 2}) {
    SCOPED_TRACE(left == 1 ? "by the back key" : "by the cancel button");
    EXPECT_FALSE(ShowsText(dumps[left], "Tap a target"));
    EXPECT_FALSE(ShowsText(dumps[left], "Settings")) << "the back key leaves the targeting, not the stage";
    EXPECT_EQ(dumps[left]["timeScale"].AsFloat(), 1.0f) << "time runs at its speed again";
    EXPECT_FALSE(FindControl(dumps[left], "Command_0/Plate").Contains("disabled")) << "the grid is back at its root";
  }
}

}  // namespace
}  // namespace tide
