#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;
using testing::Not;

/// Watches the local provider's video that a box's offer starts, and closes its reward.
constexpr const char* kWatch = R"(
    until text "Watch video" 5
    tap text "Watch video"
    until text "Your reward is on its way"
    until text "OK" 10
    wait 0.5
    dump
    tap text "OK"
    wait 1
    dump
)";

/// The fen's supply chest, washed out of the wreck, puts its button under the map button; its video fills the stores.
TEST(VideoBoxPlayTest, TheFensSupplyChestsButtonPaysItsSuppliesForAVideo) {
  TemporaryFolder folder;
  std::string script = "until ui Hero_0\nwait 3\n";
  for (int page = 0; page < 6; ++page) script += "tap at 640 600\nwait 2.5\n";
  script += "dump\ntap ui ResourceBox/Button\n";
  const List<Json> dumps = PlayScript(folder.path(), script + kWatch, {.stage = "Stage005", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 3);
  EXPECT_TRUE(Enabled(dumps[0], "ResourceBox/Button")) << "the chest's offer is there";
  EXPECT_THAT(Words(dumps[0]), Not(Contains("15"))) << "no wood yet";
  EXPECT_THAT(Words(dumps[1]), Contains("Thanks for watching. Here is your reward!"));
  // Wood, stone and iron, in the stock bar at the top.
  for (const char* amount : {"15", "10", "4"}) EXPECT_THAT(Words(dumps[2]), Contains(amount));
  EXPECT_FALSE(Enabled(dumps[2], "ResourceBox/Button")) << "it cools down";
}

/// The chest the harbour's keepers left on the road's end offers a draw from the treasure table for a video.
TEST(VideoBoxPlayTest, TheHarboursTreasureChestsButtonGivesADrawForAVideo) {
  TemporaryFolder folder;
  std::string script = "until ui Hero_0\nwait 3\n";
  for (int page = 0; page < 4; ++page) script += "tap at 640 600\nwait 2.5\n";
  script += "dump\ntap ui LootBox/Button\n";
  const List<Json> dumps = PlayScript(folder.path(), script + kWatch, {.stage = "Stage007", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 3);
  EXPECT_TRUE(Enabled(dumps[0], "LootBox/Button"));
  EXPECT_THAT(Words(dumps[1]), Contains("Thanks for watching. Here is your reward!"));
  EXPECT_FALSE(Enabled(dumps[2], "LootBox/Button")) << "it cools down";
}

/// In the lagoon, the first rest of the screen is paid with a relic chest on the tideline, which a hero opens for a
/// video.
TEST(VideoBoxPlayTest, ARestInTheLagoonLeavesARelicChestThatAHeroOpensForAVideo) {
  TemporaryFolder folder;
  const std::string script = std::string(R"(
    until text "Nothing hunts us here. Every log and stone we bring back is worth something at the outpost." 60
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 0.5
    tap at 640 600
    wait 0.5
    tap at 640 600
    wait 2
    dump
    tap ui PowerSave
    wait 6
    tap at 640 360
    until text "Welcome back! While you rested, the tide left an old relic chest on the sand." 5
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 2
    dump
    tap ui Heroes/Hero_0
    wait 0.5
    tap entity idle_bonus_box
    until text "Watch video" 10
    dump
    tap text "Watch video"
    until text "Your reward is on its way"
    wait 8
    dump
)");
  const List<Json> dumps = PlayScript(folder.path(), script, {.stage = "IdleMap", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 4);
  const auto shows = [](const Json& dump, const std::string& id) {
    return dump["entities"].items().Any([&](const Json& each) { return each["id"].AsText() == id; });
  };
  EXPECT_FALSE(shows(dumps[0], "idle_bonus_box")) << "no chest before the rest";
  EXPECT_TRUE(shows(dumps[1], "idle_bonus_box"));
  EXPECT_THAT(Words(dumps[2]), Contains("Watch a video to open it?")) << "the hero's touch offers the video";
  EXPECT_FALSE(shows(dumps[3], "idle_bonus_box")) << "watched, the chest is opened and gone";
}

/// The relic chest stays on the tideline when the lagoon is left and taken up again, once; opened, it stays gone.
TEST(VideoBoxPlayTest, TheLagoonsRelicChestWaitsOnTheTidelineAcrossAStopAndIsOpenedOnce) {
  TemporaryFolder folder;
  const auto chests = [](const Json& dump) {
    return dump["entities"].items().CountIf([](const Json& each) { return each["id"].AsText() == "idle_bonus_box"; });
  };
  const List<Json> left = PlayScript(folder.path(), R"(
    until text "Nothing hunts us here. Every log and stone we bring back is worth something at the outpost." 60
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 0.5
    tap at 640 600
    wait 0.5
    tap at 640 600
    wait 2
    tap ui PowerSave
    wait 6
    tap at 640 360
    until text "Welcome back! While you rested, the tide left an old relic chest on the sand." 5
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 2
    dump
)",
                                     {.stage = "IdleMap", .size = "1280x720"});
  ASSERT_EQ(left.count(), 1);
  ASSERT_EQ(chests(left[0]), 1);

  const List<Json> resumed = PlayScript(folder.path(), R"(
    until entity idle_bonus_box 60
    wait 3
    dump
    tap ui Heroes/Hero_0
    wait 0.5
    tap entity idle_bonus_box
    until text "Watch video" 10
    tap text "Watch video"
    until text "Your reward is on its way"
    wait 8
    dump
)",
                                        {.stage = "IdleMap", .size = "1280x720"});
  ASSERT_EQ(resumed.count(), 2);
  EXPECT_EQ(chests(resumed[0]), 1) << "the same chest, and no second one";
  EXPECT_THAT(Words(resumed[0]),
              Not(Contains("Welcome back! While you rested, the tide left an old relic chest on the sand.")));
  EXPECT_EQ(chests(resumed[1]), 0) << "opened";

  const List<Json> again =
      PlayScript(folder.path(), "until ui Hero_0 60\nwait 3\ndump\n", {.stage = "IdleMap", .size = "1280x720"});
  ASSERT_EQ(again.count(), 1);
  EXPECT_EQ(chests(again[0]), 0) << "an opened chest stays gone";
}

/// A hero who falls at Gull Cove while the camp stands is offered back on their feet for a video, from their place in
/// the squad bar; watched, the hero stands and takes orders again. The fall is dealt by the developers' tools.
TEST(VideoBoxPlayTest, AFallenHeroIsBackOnTheirFeetForAVideoFromTheSquadBar) {
  TemporaryFolder folder;
  const std::string script = std::string(R"(
    until ui Buttons/Setting
    wait 3
    tap ui Heroes/Hero_1
    wait 0.5
    tap ui DeveloperTools/Menu/Area/Toggle
    wait 0.5
    tap text "Survival"
    wait 0.5
    tap ui Entry_7
    wait 0.3
    tap ui DeveloperTools/Menu/Area/Menu/Header/Row/Collapse
    wait 2
    dump
    tap ui Hero_1/Video
    wait 1
    dump
    tap text "Watch video"
    until text "Your reward is on its way"
    until text "OK" 10
    wait 0.5
    tap text "OK"
    wait 1
    screenshot revived.png
    dump
    tap ui Heroes/Hero_1
    wait 0.5
    tap entity driftwood
    wait 3
    dump
)");
  const List<Json> dumps =
      PlayScript(folder.path(), script, {.program = "tidecamp --developer", .stage = "Stage003", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 4);
  // The second hero of a new profile's squad, the woodcutter, is the one who falls.
  const auto woodcutter = [](const Json& dump) {
    return dump["entities"].items().Find([](const Json& each) { return each["id"].AsText() == "woodcutter"; });
  };
  EXPECT_TRUE(Enabled(dumps[0], "Hero_1/Video")) << "the fallen hero's offer";
  EXPECT_TRUE(woodcutter(dumps[0]).isNull()) << "down";
  EXPECT_TRUE(ShowsText(dumps[1], "Back on their feet"));
  EXPECT_EQ(dumps[1]["timeScale"].AsFloat(), 0) << "the stage waits while the offer is open";
  EXPECT_FALSE(ShowsControl(dumps[2], "Hero_1/Video")) << "the offer is spent";
  EXPECT_NE(dumps[2]["timeScale"].AsFloat(), 0);
  const Json stood = woodcutter(dumps[2]), went = woodcutter(dumps[3]);
  ASSERT_FALSE(stood.isNull()) << "the hero stands again";
  ASSERT_FALSE(went.isNull());
  EXPECT_GT(Distance(Vec2(stood["x"].AsFloat(), stood["y"].AsFloat()), Vec2(went["x"].AsFloat(), went["y"].AsFloat())),
            50)
      << "and goes off to gather when told";
}

}  // namespace
}  // namespace tide
