#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;
using testing::Not;

/// The cold rock's landing: its three pages read, then a hero is chosen and the view is dragged over to the
/// shelter, where the marker stands, and the hero is sent there.
constexpr const char* kToTheShelter = R"(
    until ui Hero_0 60
    wait 3
    tap ui cut_scene_bubble(Clone)
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 3
    dump
    tap ui Heroes/Hero_0
    wait 0.5
    drag at 300 300 to at 700 150
    wait 1.5
    tap entity maplocation_indicator
    until text "Visitors! The sea brought me here last winter. Take a draught each, the cold eats at you here." 60
    wait 1
    screenshot castaway.png
    wait 1.5
    tap ui cut_scene_bubble(Clone)
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 2
    screenshot joined.png
    dump
)";

bool Shows(const Json& dump, const std::string& id) {
  return dump["entities"].items().Any([&](const Json& each) { return each["id"].AsText() == id; });
}

/// The tunes playing.
List<std::string> Music(const Json& dump) {
  return dump["music"].items().Select([](const Json& each) { return each.AsText(); });
}

/// The command grid's plates, each with its place and whether it is disabled.
List<Json> Grid(const Json& dump) {
  return dump["controls"].items().Where([](const Json& each) {
    return each["path"].AsText().find("EntityCommandPanel/Area/Grid/") != std::string::npos;
  });
}

Json Sighted(const Json& dump, const std::string& id) {
  return dump["entities"].items().Find([&](const Json& each) { return each["id"].AsText() == id; });
}

/// The herbalist at the shelter joins the squad when a hero comes by, gives the hero a draught and shows the way to
/// the boat; closed and started again, she is still with the squad, in the profile, and the way stays uncovered.
TEST(MomentsByTapsTest, TheHerbalistJoinsTheSquadAtHerShelterAndTheFogOverTheBoatLiftsAlsoAfterARestart) {
  TemporaryFolder folder;
  const ScriptStart start{.stage = "Stage009", .size = "1280x720"};
  const List<Json> met = PlayScript(folder.path(), kToTheShelter, start);
  ASSERT_EQ(met.count(), 2);
  EXPECT_FALSE(Shows(met[0], "herbalist"));
  ASSERT_TRUE(met[0].Contains("fog")) << "the cold rock has its fog";
  EXPECT_TRUE(Shows(met[1], "herbalist")) << "she stands by her shelter";
  EXPECT_TRUE(ShowsControl(met[1], "Backpack/Viewport/Content/healing_draught")) << "the hero's bag has her draught";
  EXPECT_GT(met[1]["fog"].AsFloat(), met[0]["fog"].AsFloat() + 0.05) << "the way to the boat is uncovered";
  EXPECT_TRUE(ReadSavedProfile(folder.path() + "/data")["characterData"].Contains("herbalist"))
      << "the profile has her";

  const List<Json> resumed = PlayScript(folder.path(), "until ui Hero_0 60\nwait 3\ndump\n", start);
  ASSERT_EQ(resumed.count(), 1);
  EXPECT_EQ(resumed[0]["scene"].AsText(), "Stage009");
  EXPECT_TRUE(Shows(resumed[0], "herbalist")) << "taken up again, she is still there";
  EXPECT_THAT(Words(resumed[0]),
              Not(Contains("Visitors! The sea brought me here last winter. Take a draught each, the cold eats "
                           "at you here.")))
      << "and joins only once";
  EXPECT_GE(resumed[0]["fog"].AsFloat(), met[1]["fog"].AsFloat() - 0.01) << "the fog stays lifted";
}

/// The sea cave by the shelter: the hero tapped into its south mouth comes out on the north beach by the old boat, a
/// walk over the pass that takes far longer.
TEST(MomentsByTapsTest, TheSeaCaveCarriesAHeroFromTheShelterToTheNorthBeach) {
  TemporaryFolder folder;
  const List<Json> dumps = PlayScript(folder.path(), std::string(kToTheShelter) + R"(
    tap at 318 215
    wait 5
    drag at 640 150 to at 540 450
    wait 0.5
    drag at 640 150 to at 640 450
    wait 0.5
    drag at 640 150 to at 640 550
    wait 0.5
    drag at 650 420 to at 300 520
    wait 1.5
    screenshot north_beach.png
    dump
)",
                                      {.stage = "Stage009", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 3);
  // The first hero of a new profile's squad is the forager, who went to the shelter.
  ASSERT_FALSE(Sighted(dumps[1], "forager").isNull());
  const Json hero = Sighted(dumps[2], "forager"), boat = Sighted(dumps[2], "wrecked_boat");
  ASSERT_FALSE(hero.isNull()) << "out of the north mouth";
  ASSERT_FALSE(boat.isNull()) << "the view is on the north beach";
  EXPECT_LT(Distance(Vec2(hero["x"].AsFloat(), hero["y"].AsFloat()), Vec2(boat["x"].AsFloat(), boat["y"].AsFloat())),
            400)
      << "beside the old boat";
}

/// Back from the second stage, the hub's welcome is the tutorial's page that holds the lessons back, over the hub's
/// buttons, while it is read; its OK lets the tutorial go on to the shop.
TEST(MomentsByTapsTest, TheHubsWelcomeStopsForItsReadingAndThenTheTutorialGoesOn) {
  TemporaryFolder folder;
  PlayScript(folder.path(), "until ui TitlePage/Start 60\nwait 1\n", {.size = "1280x720"});
  EditSavedProfile(folder.path() + "/data", [](Json& profile) {
    profile.Set("recruitIslandUnlocked", true);
    profile.Set("currentTutorialCheckpointId", "hub_welcome");
  });
  const List<Json> dumps = PlayScript(folder.path(), R"(
    until ui TitlePage/Start 60
    wait 5
    tap ui TitlePage/Start
    until text "Welcome ashore" 60
    wait 1
    screenshot welcome.png
    dump
    tap text "OK"
    wait 2
    screenshot shop_lesson.png
    dump
)",
                                      {.size = "1280x720"});
  ASSERT_EQ(dumps.count(), 2);
  EXPECT_EQ(dumps[0]["scene"].AsText(), "recruitIslandScene");
  EXPECT_TRUE(ShowsText(dumps[0],
                        "Recruit Island is the squad's home between voyages. New heroes come ashore here; "
                        "then pick a voyage and set sail."));
  EXPECT_TRUE(FindControl(dumps[0], "MainOptionPanel/Main/Left/Shop").Contains("covered")) << "the hub waits under it";
  EXPECT_FALSE(ShowsControl(dumps[0], "Shop(Tutorial)")) << "no lesson under the welcome";
  EXPECT_FALSE(ShowsText(dumps[1], "Welcome ashore"));
  EXPECT_TRUE(ShowsText(dumps[1], "New heroes answer a call from the shop. Your first call is free."));
  EXPECT_TRUE(Enabled(dumps[1], "Shop(Tutorial)")) << "the next lesson points at the shop";
}

/// Cinder Isle, by taps: two heroes cut palms and two pick up stones, the camp is raised into a lodge, two heroes
/// tell of the golem, and the crater blows. While its ash is up the heroes' skills are gone from the grid and a tap
/// where one stood spends nothing; closed and started again, the lock holds until the ash settles, and then a tap
/// spends the skill.
TEST(MomentsByTapsTest, TheCratersAshTakesTheSkillsOffTheGridUntilItSettlesAlsoAfterARestart) {
  TemporaryFolder folder;
  const ScriptStart start{.stage = "Stage008", .size = "1280x720", .seed = "2"};
  const List<Json> blown = PlayScript(folder.path(), R"(
    until ui Hero_0 60
    wait 3
    tap ui cut_scene_bubble(Clone)
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 2
    tap ui Heroes/Hero_0
    wait 0.5
    dump
    tap entity palm
    wait 0.5
    tap ui Heroes/Hero_1
    wait 0.3
    tap entity palm
    wait 0.5
    tap ui Heroes/Hero_2
    wait 0.3
    tap entity loose_stones
    wait 0.5
    tap ui Heroes/Hero_3
    wait 0.3
    tap entity loose_stones
    wait 120
    tap entity base_station1
    wait 1
    tap ui Command_3/Plate
    wait 1.5
    tap ui MainCampCarPopup/Frame/Body/UpgradeButton
    until text "Solid walls at last. Now the golem at the crater: it sits on all the iron." 120
    dump
    # The stage holds while two heroes tell how the golem's fire is seen coming; each page is read to its end.
    wait 3
    tap ui cut_scene_bubble(Clone)
    until text "See the outline on the ground before it? That is all it sees. Green, it has not found you; red, it has, and the fire comes next."
    wait 3
    tap ui cut_scene_bubble(Clone)
    until text "Its fire only goes where it looks. Come at it from the side, out of the outline, all of us at once."
    wait 3
    tap ui cut_scene_bubble(Clone)
    until text "Once it is struck it turns on whoever did it. The rest of us keep out of the fire in front of it and strike from the sides."
    wait 3
    tap ui cut_scene_bubble(Clone)
    until text "The crater has blown! The ash hides the sun: night comes early today." 900
    wait 1
    screenshot blown.png
    wait 1.5
    tap ui cut_scene_bubble(Clone)
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 1
    tap ui Heroes/Hero_0
    wait 0.5
    dump
    tap ui Command_4/Plate
    wait 0.5
    screenshot locked.png
    dump
)",
                                      start);
  ASSERT_EQ(blown.count(), 4);
  EXPECT_TRUE(Enabled(blown[0], "Command_4/Plate")) << "the skill before the blast";
  // Each hero's skill has its own slot: the first hero's is the fifth, the second hero's the sixth.
  const auto locked = [](const Json& dump, const std::string& skill) {
    EXPECT_TRUE(Enabled(dump, "Command_0/Plate")) << "back to camp is still there";
    EXPECT_FALSE(Enabled(dump, skill)) << "no skill while the ash is up";
  };
  locked(blown[2], "Command_4/Plate");
  EXPECT_EQ(Grid(blown[3]), Grid(blown[2])) << "the tap where the skill stood leaves the grid as it was";
  EXPECT_LT(blown[3]["fog"].AsFloat(), blown[1]["fog"].AsFloat() * 0.8) << "the ash buries what the squad had seen";

  // Taken up again, the lock holds also for a hero whose skill nobody tried, so that no cooldown but the ash keeps it
  // off the grid.
  const List<Json> resumed = PlayScript(folder.path(), R"(
    until ui Hero_1 60
    wait 2
    tap ui Heroes/Hero_1
    wait 0.5
    dump
    wait 90
    dump
    tap ui Command_5/Plate
    wait 0.5
    dump
)",
                                        start);
  ASSERT_EQ(resumed.count(), 3);
  locked(resumed[0], "Command_5/Plate");
  EXPECT_TRUE(Enabled(resumed[1], "Command_5/Plate")) << "the ash has settled";
  // Spent, the skill cools down and the grid waits on it, where the locked one left the grid as it was.
  EXPECT_FALSE(Enabled(resumed[2], "Command_5/Plate")) << "the tap spends the skill";
  EXPECT_FALSE(Enabled(resumed[2], "Command_0/Plate"));
}

/// The rim of the lagoon, by chance of a night that an idle squad lives through: the view is drawn over to the coral
/// gate, and after the night the Tidemaw comes ashore through it to its own music. Closed and started again, the
/// music, the open gate and the page being read come back.
TEST(LongMomentsByTapsTest, TheTidemawBreaksTheCoralGateToItsOwnMusicAndBothStayAfterARestart) {
  TemporaryFolder folder;
  const ScriptStart start{.stage = "Stage010", .size = "1280x720", .seed = "2"};
  const List<Json> dumps = PlayScript(folder.path(), R"(
    until ui Hero_0 60
    wait 3
    tap ui cut_scene_bubble(Clone)
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 2
    drag at 1000 150 to at 400 600
    wait 0.5
    drag at 1000 150 to at 600 450
    wait 1
    screenshot gate.png
    dump
    until text "The water is standing up! No, that is its head!" 900
    wait 1
    screenshot risen.png
    dump
)",
                                      start);
  ASSERT_EQ(dumps.count(), 2);
  EXPECT_THAT(Music(dumps[0]), Contains("day"));
  EXPECT_TRUE(Shows(dumps[0], "coral_bars")) << "the gate stands";
  EXPECT_FALSE(Shows(dumps[0], "coral_bars_broken"));
  const auto risen = [](const Json& dump) {
    EXPECT_THAT(Music(dump), Contains("boss"));
    EXPECT_THAT(Music(dump), Not(Contains("day")));
    EXPECT_FALSE(Shows(dump, "coral_bars"));
    EXPECT_TRUE(Shows(dump, "coral_bars_broken")) << "broken through";
    EXPECT_TRUE(Shows(dump, "tidemaw"));
  };
  risen(dumps[1]);

  const List<Json> resumed = PlayScript(folder.path(), "until ui Hero_0 60\nwait 3\ndump\n", start);
  ASSERT_EQ(resumed.count(), 1);
  risen(resumed[0]);
  EXPECT_TRUE(ShowsText(resumed[0], "The water is standing up! No, that is its head!"));
}

}  // namespace
}  // namespace tide
