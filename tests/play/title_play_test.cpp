#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

// The film of the opening runs 20 s; its story is told when the lifeboat runs aground at 19.6 s, and the game goes on
// from there rather than holding the last shot.
TEST(TitlePlayTest, TheOpeningEndsAsTheLifeboatRunsAground) {
  const TemporaryFolder folder;
  const List<Json> shown = PlayScript(folder.path(), R"(
    until ui TitlePage/Start
    wait 5
    tap ui TitlePage/Start
    until ui OpeningPage/Skip
    wait 3
    dump
    wait 16.3
    dump
    wait 0.45
    dump
    until entity woodcutter 60
    dump)",
                                      {.size = "1280x720"});
  ASSERT_EQ(shown.count(), 4);
  EXPECT_EQ(Words(shown[0]).CountIf(
                [](const std::string& words) { return words == "The storm took the ship, and left us a boat."; }),
            2)
      << "each subtitle stands over its own shadow";
  EXPECT_TRUE(ShowsControl(shown[1], "OpeningPage/Skip")) << "the story is still being told";
  EXPECT_FALSE(ShowsControl(shown[2], "OpeningPage/Skip")) << "aground, before the film's end";
  EXPECT_EQ(shown[3]["scene"].AsText(), "Stage001") << "the first start goes on into the first stage";
}

}  // namespace
}  // namespace tide
