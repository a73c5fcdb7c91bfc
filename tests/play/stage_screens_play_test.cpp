#include "engine/base/files.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

// The reef's first dialogue, one page, read to its end by a tap once the page has been up for its short hold.
constexpr const char* kReefFirstWords = R"(
    until text "They come from every beach, and they do not stop. Build while you can." 60
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 1
)";

// Leaves a stage by its exit button, as a player gives up.
constexpr const char* kLeaveTheStage = R"(
    until ui Buttons/Exit
    tap ui Buttons/Exit
    until text "Leave the stage?"
    tap text "Leave"
)";

// Takes the result's rewards and turns down the offer to double the coins.
constexpr const char* kCollectWithoutDoubling = R"(
    until ui Collect 10
    wait 2
    tap ui Collect
    until text "Skip the reward?"
    tap text "No, thanks"
)";

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// Stages played by taps through the real program, on one data folder for all the runs of a test.
class StageScreensPlayTest : public testing::Test {
 protected:
  /// Everything on screen at each `dump` of the script.
  List<Json> Play(const std::string& stage, const std::string& script) {
    return PlayScript(folder.path(), script, {.stage = stage, .size = "1280x720"});
  }

  /// A profile that has been through the tutorial, and to the hub if `hubUnlocked`.
  void PlayedBefore(const std::string& stage, bool hubUnlocked) {
    Play(stage, "wait 0.1");
    EditSavedProfile(folder.path() + "/data", [&](Json& profile) {
      profile.Set("tutorialPassed", true);
      profile.Set("recruitIslandUnlocked", hubUnlocked);
    });
  }

  Json Profile() const { return ReadSavedProfile(folder.path() + "/data"); }

  static int Count(const Json& dump, const std::string& pathEnd) {
    return dump["controls"]
        .items()
        .Where([&](const Json& each) { return each["path"].AsText().ends_with(pathEnd); })
        .count();
  }

  TemporaryFolder folder;
};

TEST_F(StageScreensPlayTest, GullCovesWorkshopAndKitchenTakeOrdersAndAHeroSpendsTheirSkill) {
  const List<Json> dumps = Play("Stage003", R"(
    until ui Hero_0
    wait 2
    tap ui Heroes/Hero_1
    wait 0.5
    # The fish lies on the beach below the squad bar, until the view is drawn up.
    drag at 640 400 to at 640 240
    wait 0.5
    tap entity stranded_fish
    wait 0.5
    drag at 640 240 to at 640 400
    wait 0.5
)" + std::string(kGullCoveTenLogs) + R"(
    # Time for the wood and the fish to reach the camp. The hero's bag leaves the camp's workbench and kitchen free.
    wait 40
    tap entity crafting_facility1
    until ui Actions/Crafting 2
    tap ui Actions/Crafting
    until text "Workshop" 2
    tap text "Torch"
    until ui Detail/Produce 2
    tap ui Detail/Produce
    wait 1
    dump
    back
    wait 1
    tap entity cooking_facility1
    until ui Actions/Cooking 2
    tap ui Actions/Cooking
    until text "Kitchen" 2
    tap text "Grilled fish"
    until ui Detail/Produce 2
    tap ui Detail/Produce
    wait 1
    dump
    back
    wait 1
    tap ui Heroes/Hero_0
    wait 0.5
    dump
    tap ui Command_4/Plate
    wait 1
    dump)");
  ASSERT_EQ(dumps.count(), 4);
  EXPECT_GT(Count(dumps[0], "Queue/craft_torch"), 0) << "a torch on the workbench's queue";
  EXPECT_GT(Count(dumps[1], "Queue/cook_grilled_fish"), 0) << "a fish on the kitchen's";
  EXPECT_TRUE(Enabled(dumps[2], "Command_4/Plate")) << "the hero's skill is ready";
  EXPECT_FALSE(Enabled(dumps[3], "Command_4/Plate")) << "and spent";
}

TEST_F(StageScreensPlayTest, EachScreenOfGullCoveHoldsTheStageAndLetsItGoWhenItsOwnCloseIsTapped) {
  // Each screen is closed as a finger would: outside the upkeep's card, or by its close or back button.
  const List<Json> dumps = Play("Stage003", R"(
    until ui Hero_0
    wait 2
    tap ui Status/Upkeep
    until text "Food each day"
    wait 0.5
    dump
    tap at 20 360
    wait 1
    dump
    tap ui Buttons/Mission
    until text "Challenges"
    wait 0.5
    dump
    tap ui MissionPopup(Clone)/Frame/CloseButton
    wait 1
    dump
    tap ui Buttons/Setting
    until text "Graphics"
    wait 0.5
    dump
    tap ui SettingsPopup(Clone)/Frame/CloseButton
    wait 1
    dump
    tap ui Buttons/Shop
    until text "Offers"
    wait 0.5
    dump
    tap ui ShopPanel/Area/Back
    wait 1
    dump
    tap entity main_camp
    until ui MainCamp 2
    tap ui MainCamp
    until text "Camp storage" 2
    wait 0.5
    tap ui Group/Filter
    until text "Apply" 2
    wait 0.5
    tap ui FilterPopup(Clone)/Frame/CloseButton
    wait 0.5
    dump
    tap ui MainCampPopup/Frame/CloseButton
    wait 1
    dump
    tap entity cooking_facility1
    until ui Actions/Cooking 2
    tap ui Actions/Cooking
    until text "Kitchen" 2
    wait 0.5
    dump
    tap ui CookingPopup/Frame/CloseButton
    wait 1
    dump
    tap entity transformation_facility
    wait 1
    tap ui Command_3/Plate
    until text "Base station" 2
    wait 0.5
    dump
    tap ui MainCampCarPopup/Frame/CloseButton
    wait 1
    dump)");
  ASSERT_EQ(dumps.count(), 14);
  for (int i = 0; i < dumps.count(); i += 2) {
    EXPECT_EQ(dumps[i]["timeScale"].AsFloat(), 0) << "screen " << i / 2 << " holds the stage";
    EXPECT_EQ(dumps[i + 1]["timeScale"].AsFloat(), 1) << "and lets it go";
  }
}

TEST_F(StageScreensPlayTest, LeavingTheReefShowsItsRewardsAndCollectLeadsToTheHub) {
  PlayedBefore("EndlessMap001", true);
  const List<Json> dumps = Play("EndlessMap001", std::string(kReefFirstWords) + R"(
    wait 1
)" + std::string(kLeaveTheStage) + R"(
    until text "Stage cleared" 10
    # Collect shows after the offer to double the coins has had its time.
    until ui Collect 10
    wait 2
    dump
    tap ui Collect
    until text "Skip the reward?"
    tap text "No, thanks"
    until ui Play 60
    wait 2
    dump)");
  ASSERT_EQ(dumps.count(), 2);
  EXPECT_THAT(Words(dumps[0]), IsSupersetOf({"Stage cleared", "100", "15", "Double coins"}));
  EXPECT_THAT(Words(dumps[0]), Contains("The Ring Reef")) << "a stage without a display id has its name alone";
  EXPECT_THAT(Words(dumps[1]), Contains("Set sail")) << "back in the hub";
}

TEST_F(StageScreensPlayTest, TheReefWonBeforeTheHubIsOpenStillOffersAWayOn) {
  // The reef has no next stage and never leads to the hub by its own rule; its result must still lead somewhere.
  PlayedBefore("EndlessMap001", false);
  const List<Json> dumps = Play("EndlessMap001", std::string(kReefFirstWords) + R"(
    wait 1
)" + std::string(kLeaveTheStage) + std::string(kCollectWithoutDoubling) +
                                                     R"(
    until ui Play 60
    wait 1
    dump)");
  ASSERT_EQ(dumps.count(), 1);
  EXPECT_TRUE(ShowsText(dumps[0], "Set sail"));
}

TEST_F(StageScreensPlayTest, EveryTapOnADialogueIsTakenOnceItsFirstMomentsHavePassed) {
  // A tap completes the typing; one in the opening's short hold is answered but turns nothing; after it, a bare click,
  // a short press and a longer one each turn a page.
  const std::string first =
      "Hello? Anyone? ...Just me and the camp, then. The others must have washed up further along.";
  const std::string second =
      "The wreckage is piling up at the landing. Good timber, if I fetch it before the tide does.";
  const List<Json> dumps = Play("Stage001", "until text \"" + first + R"(" 60
    wait 0.4
    tap ui cut_scene_bubble(Clone)
    wait 0.1
    dump
    wait 0.2
    tap ui cut_scene_bubble(Clone)
    wait 0.1
    dump
    wait 1.5
    hold ui cut_scene_bubble(Clone) 0.3
    wait 0.1
    dump
    wait 2
    hold ui cut_scene_bubble(Clone) 0.12
    wait 0.5
    dump)");
  ASSERT_EQ(dumps.count(), 4);
  EXPECT_TRUE(ShowsText(dumps[0], first)) << "the page is complete";
  EXPECT_TRUE(ShowsText(dumps[1], first)) << "held back, not skipped";
  EXPECT_TRUE(ShowsText(dumps[2], second));
  EXPECT_FALSE(ShowsText(dumps[3], second)) << "the last page read, the bubble is gone";
  EXPECT_TRUE(ShowsText(dumps[3], "Tap the woodcutter to pick him."));
}

TEST_F(StageScreensPlayTest, ADialogueRightAfterTheStageBeginsTurnsAtTheFirstTapOnceItsHoldIsOver) {
  const List<Json> dumps = Play("EndlessMap001", R"(
    until text "They come from every beach, and they do not stop. Build while you can." 60
    wait 3
    tap ui cut_scene_bubble(Clone)
    wait 0.5
    dump)");
  ASSERT_EQ(dumps.count(), 1);
  EXPECT_FALSE(ShowsText(dumps[0], "They come from every beach, and they do not stop. Build while you can."));
}

TEST_F(StageScreensPlayTest, ThePowerSaverSaysWhatItIsBeforeAndWhileTheScreenIsDark) {
  const std::string hint = "Saving power: the squad works on. Tap anywhere to wake the screen.";
  const List<Json> dumps = Play("IdleMap", R"(
    until text "Nothing hunts us here. Every log and stone we bring back is worth something at the outpost." 60
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 2
    tap ui AddOns/PowerSave
    wait 1
    dump
    wait 4
    dump
    tap at 640 360
    wait 1
    dump
    tap ui cut_scene_bubble(Clone)
    wait 2
    tap ui cut_scene_bubble(Clone)
    wait 2
    dump)");
  ASSERT_EQ(dumps.count(), 4);
  EXPECT_TRUE(ShowsText(dumps[0], "The screen goes dark to save power in 2"));
  EXPECT_TRUE(ShowsText(dumps[0], hint));
  EXPECT_TRUE(ShowsText(dumps[1], hint)) << "the dark screen still says why";
  EXPECT_FALSE(ShowsControl(dumps[1], "Opener/Area/Toggle")) << "the map button goes dark with the rest";
  EXPECT_FALSE(ShowsText(dumps[2], hint)) << "a tap wakes it";
  EXPECT_FALSE(ShowsControl(dumps[2], "Opener/Area/Toggle"))
      << "the words that greet the waking squad hide it with the panels";
  EXPECT_TRUE(ShowsControl(dumps[3], "Opener/Area/Toggle")) << "and it comes back with them";
}

TEST_F(StageScreensPlayTest, ALeftStagePaysOnceAcrossStartsAndLeavesNoSavePointBehind) {
  PlayedBefore("EndlessMap001", true);
  const Json before = Profile();
  // Each start enters the reef, waits for a save point and leaves it as the player does.
  const std::string leave = std::string(kReefFirstWords) + R"(
    wait 8
)" + std::string(kLeaveTheStage) +
                            std::string(kCollectWithoutDoubling) + R"(
    until ui Play 60
    wait 1
    dump)";
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(fmt::format("start {}", start));
    ASSERT_EQ(Play("EndlessMap001", leave).count(), 1);
    const Json after = Profile();
    EXPECT_EQ(after["gem"].AsInt() - before["gem"].AsInt(), 15) << "the first clear pays once";
    // The second start's hub also hands out the day's gift.
    if (start == 1) EXPECT_EQ(after["coin"].AsInt() - before["coin"].AsInt(), 100);
    EXPECT_FALSE(after["stageCompletionDict"].Contains("EndlessMap001"));
    EXPECT_EQ(after["lastPlayingStageId"].AsText(), "");
    EXPECT_FALSE(Files::Exists(folder.path() + "/data/StageSaveFile_EndlessMap001_0.sav"));
  }
}

TEST_F(StageScreensPlayTest, AGameClosedWhileTheHubLoadsEndsCleanlyAndTheNextStartHasTheRewardOnce) {
  PlayedBefore("EndlessMap001", true);
  const Json before = Profile();
  // The program ends on the frame that leaves the reef for the hub, with both scenes' managers on their way.
  const ProgramResult closed = RunScript(folder.path(),
                                         std::string(kReefFirstWords) + R"(
    wait 1
)" + std::string(kLeaveTheStage) + std::string(kCollectWithoutDoubling) +
                                             R"(
    quit)",
                                         {.stage = "EndlessMap001", .size = "1280x720"});
  EXPECT_EQ(closed.status, 0) << closed.output;
  EXPECT_THAT(closed.output, Not(HasSubstr("error:")));

  const List<Json> again = Play("recruitIslandScene", R"(
    until ui Play 60
    wait 1
    dump)");
  ASSERT_EQ(again.count(), 1);
  EXPECT_TRUE(ShowsText(again[0], "Set sail"));
  EXPECT_EQ(Profile()["gem"].AsInt() - before["gem"].AsInt(), 15) << "the clear is paid once";
}

// Release only: a squad left alone loses its camp on the first night, a game day away.
using LongStageScreensPlayTest = StageScreensPlayTest;

// The heroes stand by the camp and fight for it, and fall with it, so the stage ends before a fallen hero's video
// could be offered for long: that video is tried in the squad bar's tests. Whether the camp or the last hero falls
// first is chance, so the night is played from one seed and clock, on which the camp goes first in every build.
TEST_F(LongStageScreensPlayTest, ASquadLeftAloneLosesItsCampAndTheDefeatSaysWhyAndLeadsToTheHub) {
  PlayedBefore("Stage003", true);
  const ScriptStart start{.stage = "Stage003", .size = "1280x720", .now = "2027-01-05T09:00:00Z", .seed = "21"};
  const List<Json> dumps = PlayScript(folder.path(), R"(
    until ui Hero_0
    dump
    until text "Defeat" 3000
    dump
    until text "Try again" 30
    dump
    tap text "Leave"
    until scene recruitIslandScene 30
    wait 2
    dump)",
                                      start);
  ASSERT_EQ(dumps.count(), 4);
  EXPECT_EQ(dumps[1]["scene"].AsText(), "Stage003");
  EXPECT_THAT(Words(dumps[2]), Contains("The camp was destroyed.")) << "the defeat screen says why";
  EXPECT_THAT(Words(dumps[2]), Not(Contains("The whole squad has fallen.")));
  EXPECT_THAT(Words(dumps[2]), Contains("Leave"));
  EXPECT_EQ(dumps[3]["scene"].AsText(), "recruitIslandScene") << "a lost stage has no rewards to collect";
  EXPECT_THAT(Words(dumps[3]), Not(Contains("Defeat")));
}

}  // namespace
}  // namespace tide
