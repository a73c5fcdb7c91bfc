/*
 * Drives the game program through scripts of taps and reads its state back from the JSON that the
 * scripts dump. A first run sends the cook away from the base, and a second run on the same folder
 * must find the cook about where the first left off.
 */
#include "engine/base/files.h"
#include "support/program.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::HasSubstr;
using testing::Not;

class FirstStepsTest : public testing::Test {
 protected:
  /// Runs the game on the test's data folder and answers with the dumps of the script.
  List<Json> Play(const std::string& script) {
    Files::Write(folder.path() + "/script", script);
    // The command changes into the folder first, so the relative names data and script resolve
    // there, and a second call finds the first one's data.
    const ProgramResult result =
        RunProgram(fmt::format("cd {} && tidecamp --headless --data-dir data --script script", folder.path()));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, Not(HasSubstr("error:")));
    // A line counts as a dump only if it opens with a brace; other output is passed over.
    return Split(result.output, "\n")
        .Where([](const std::string& line) { return line.starts_with("{"); })
        .Select([](const std::string& line) { return Json::Parse(line); });
  }

  /// How far apart the cook and the base are on the screen.
  static float CookToBase(const Json& dump) {
    const auto place = [&](const char* id) {
      const Json entity = dump["entities"].items().Find([&](const Json& each) { return each["id"].AsText() == id; });
      return Vec2{static_cast<float>(entity["x"].AsInt()), static_cast<float>(entity["y"].AsInt())};
    };
    // A cook at 400, 300 and a base at 100, 700 are 500 apart.
    const Vec2 offset = place("cook") - place("base_station1");
    return std::hypot(offset.x, offset.y);
  }

  TemporaryFolder folder;
};

TEST_F(FirstStepsTest, ANewcomerLandsFromTheTitleSendsAHeroOffAndResumesThere) {
  const List<Json> first = Play(R"(
    until ui TitlePage/Start
    wait 5
    tap ui TitlePage/Start
    until ui OpeningPage/Skip
    tap ui OpeningPage/Skip
    until entity cook
    wait 4
    dump
    tap entity cook
    wait 1
    tap at 350 400
    wait 45
    dump)");
  ASSERT_EQ(first.count(), 2);
  EXPECT_GT(CookToBase(first[1]), CookToBase(first[0]) + 100);

  const List<Json> resumed = Play(R"(
    until ui TitlePage/Start
    wait 5
    tap ui TitlePage/Start
    until entity cook
    wait 4
    dump)");
  ASSERT_EQ(resumed.count(), 1);
  EXPECT_NEAR(CookToBase(resumed[0]), CookToBase(first[1]), 20);
}

}  // namespace
}  // namespace tide
