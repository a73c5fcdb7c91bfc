#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;
using testing::Not;

/// Gull Cove's camp storage by taps: stacks moved between a hero and the camp, and the camp's list filtered.
class CampStoragePlayTest : public testing::Test {
 protected:
  List<Json> Play(const std::string& script) {
    return PlayScript(folder.path(), script, {.stage = "Stage003", .size = "1280x720"});
  }

  /// The stacks that a side of the screen lists, by item id.
  static List<std::string> Stacks(const Json& dump, const std::string& side) {
    const std::string list = "MainCampPopup/Frame/Body/" + side + "/Grid/Viewport/Content/";
    List<std::string> stacks;
    for (const Json& control : dump["controls"].items()) {
      const std::string path = control["path"].AsText();
      const size_t at = path.find(list);
      if (at == std::string::npos) continue;
      const std::string id = path.substr(at + list.size());
      if (id != "EMPTY_CELL") stacks.Add(id);
    }
    return stacks;
  }

  TemporaryFolder folder;
};

TEST_F(CampStoragePlayTest, AToolGoesToTheHeroAndBackAndTheFilterNarrowsTheCampsList) {
  const List<Json> dumps = Play(R"(
    until ui Hero_0
    wait 2
    tap entity main_camp
    until ui MainCamp 2
    tap ui MainCamp
    until text "Camp storage" 2
    wait 1
    dump
    tap ui Camp/Grid/Viewport/Content/axe
    until text "One thing in hand" 2
    wait 0.5
    dump
    tap text "Take it"
    wait 1
    dump
    tap ui Hero/Grid/Viewport/Content/axe
    wait 1
    dump
    tap ui Tabs/Tab_3
    wait 0.5
    tap ui Group/Filter
    until text "Apply" 2
    tap ui Toggles/Deployable
    wait 0.3
    tap text "Apply"
    wait 1
    dump
    tap ui Group/Filter
    until text "Apply" 2
    tap text "Clear"
    wait 0.3
    tap text "Apply"
    wait 1
    dump
    back
    wait 1
    dump)");
  ASSERT_EQ(dumps.count(), 7);
  EXPECT_EQ(Stacks(dumps[0], "Camp"), List<std::string>({"axe", "pickaxe"}));
  EXPECT_EQ(Stacks(dumps[0], "Hero"), List<std::string>());

  // The axe would be taken up in place of Pia's own weapon: she is asked before it moves.
  EXPECT_THAT(Words(dumps[1]), testing::IsSupersetOf({"One thing in hand", "Take it", "Keep it"}));
  EXPECT_THAT(Words(dumps[1]), Contains("13.2")) << "nothing changes before the answer";

  EXPECT_EQ(Stacks(dumps[2], "Camp"), List<std::string>({"pickaxe"}));
  EXPECT_EQ(Stacks(dumps[2], "Hero"), List<std::string>({"axe"}));

  EXPECT_EQ(Stacks(dumps[3], "Hero"), List<std::string>());
  EXPECT_THAT(Stacks(dumps[3], "Camp"), testing::UnorderedElementsAre("axe", "pickaxe"));
  // The hero put the axe down and took up their own weapon again.
  EXPECT_THAT(Words(dumps[3]), Contains("13.2"));
  EXPECT_THAT(Words(dumps[3]), Not(Contains("13.200001")));

  EXPECT_EQ(Stacks(dumps[4], "Camp"), List<std::string>()) << "no placeable things in the camp";
  EXPECT_THAT(Stacks(dumps[5], "Camp"), testing::UnorderedElementsAre("axe", "pickaxe")) << "the filter cleared";

  // The screen holds the stage still while it is open, and lets it go when closed.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(dumps[i]["timeScale"].AsFloat(), 0) << i;
  EXPECT_EQ(dumps[6]["timeScale"].AsFloat(), 1);
  EXPECT_THAT(Words(dumps[6]), Not(Contains("Camp storage")));
}

}  // namespace
}  // namespace tide
