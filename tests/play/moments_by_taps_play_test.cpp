#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;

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
              testing::Not(Contains("Visitors! The sea brought me here last winter. Take a draught each, the cold eats "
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

}  // namespace
}  // namespace tide
