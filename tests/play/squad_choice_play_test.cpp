#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::UnorderedElementsAreArray;

/// The squad chosen on a story stage's page, by taps through the real program, on one data folder for all the runs.
class SquadChoicePlayTest : public testing::Test {
 protected:
  /// A profile past the first three stages, with six heroes and Ebb Flats open, which takes any squad of four.
  SquadChoicePlayTest() {
    Play("wait 0.1");
    EditSavedProfile(folder.path() + "/data", [](Json& profile) {
      profile.Set("tutorialPassed", true);
      profile.Set("recruitIslandUnlocked", true);
      profile.Set("featuredUnlocked", Json::MakeArray({"research"}));
      Json heroes = profile["characterData"];
      for (const char* hero : {"miner", "scout"}) {
        Json record = heroes["cook"];
        record.Set("id", hero);
        heroes.Set(hero, record);
      }
      profile.Set("characterData", heroes);
      Json stages = profile["stageProgressData"];
      for (const char* stage : {"Stage001", "Stage002", "Stage003", "Stage004"}) {
        stages.Set(stage, Json::MakeObject({{"stageId", stage},
                                            {"revealed", true},
                                            {"unlocked", true},
                                            {"cleared", std::string(stage) != "Stage004"},
                                            {"claimedAchievementIds", Json::MakeArray()}}));
      }
      profile.Set("stageProgressData", stages);
    });
  }

  List<Json> Play(const std::string& script) {
    return PlayScript(folder.path(), script, {.stage = "recruitIslandScene", .size = "1280x720"});
  }

  /// The owned heroes that a dump shows, by row id.
  static List<std::string> HeroesIn(const Json& dump) {
    const List<std::string> owned{"forager", "woodcutter", "fisher", "cook", "miner", "scout"};
    return dump["entities"]
        .items()
        .Select([](const Json& each) { return each["id"].AsText(); })
        .Where([&](const std::string& id) { return owned.Contains(id); });
  }

  TemporaryFolder folder;
};

// From the hub to the page of Ebb Flats, the stage after Gull Cove.
constexpr const char* kToEbbFlats = R"(
    tap ui Play
    until text "Where to?"
    tap ui Story
    until ui Stage_3/Marker
    wait 1.5
    tap ui Stage_3/Marker
    until ui StageInfoPanel/Area/Info/Start
    wait 1
)";

// Begins the stage shown and looks at the camp once the squad has landed.
constexpr const char* kBegin = R"(
    tap ui StageInfoPanel/Area/Info/Start
    until entity miner 60
    wait 1
    dump
)";

// Reads the stage's first words to their end, a page at a time once each is typed, and gives the stage up from its
// settings.
constexpr const char* kGiveUp = R"(
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    wait 2
    tap ui cut_scene_bubble(Clone)
    wait 2
    tap ui cut_scene_bubble(Clone)
    wait 2
    tap ui cut_scene_bubble(Clone)
    wait 3
    back
    until ui Leaving/Exit
    tap ui Leaving/Exit
    until text "Leave the stage?"
    tap text "Give up"
    until ui Play 60
    wait 1
    dump
)";

TEST_F(SquadChoicePlayTest, TheSquadChosenOnAStagesPageIsTheOneThatLandsAndThePageOffersItAgain) {
  // The squad strip opens the roster; a tap on Odo's slot sends him home, and Gruff joins from his card.
  const List<Json> first = Play(std::string(kHubGifts) + kToEbbFlats + R"(
    dump
    tap ui Slot_2
    wait 1
    tap ui Slot_2
    wait 1
    tap ui miner
    wait 0.5
    tap ui miner/Choices/Team
    wait 1.5
    back
    wait 1
    dump
)" + kBegin + kGiveUp);
  ASSERT_EQ(first.count(), 4);
  EXPECT_TRUE(ShowsText(first[0], "Ebb Flats"));
  EXPECT_TRUE(ShowsText(first[1], "Begin")) << "the roster closes back onto the stage's page";
  EXPECT_THAT(HeroesIn(first[2]), UnorderedElementsAreArray({"forager", "woodcutter", "cook", "miner"}));
  EXPECT_TRUE(ShowsText(first[3], "Set sail")) << "given up, the stage leads back to the hub";

  const List<Json> again = Play(std::string(R"(
    until ui Play
    wait 2
)") + kToEbbFlats + "dump" + kBegin);
  ASSERT_EQ(again.count(), 2);
  EXPECT_TRUE(ShowsText(again[0], "Begin"));
  EXPECT_THAT(HeroesIn(again[1]), UnorderedElementsAreArray({"forager", "woodcutter", "cook", "miner"}));
}

}  // namespace
}  // namespace tide
