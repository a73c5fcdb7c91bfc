#include "engine/base/files.h"
#include "support/program.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// A new player's first hour, by taps alone, on one data folder for all the runs of a test.
class FirstHourTest : public testing::Test {
 protected:
  /// The words on screen at each `dump` of the script.
  List<List<std::string>> Play(const std::string& script) {
    Files::Write(folder.path() + "/script", script);
    const ProgramResult result = RunProgram(
        fmt::format("cd {} && tidecamp --headless --size 1280x720 --data-dir data --script script", folder.path()));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, Not(HasSubstr("error:")));
    return Split(result.output, "\n")
        .Where([](const std::string& line) { return line.starts_with("{"); })
        .Select([](const std::string& line) {
          return Json::Parse(line)["texts"].items().Select([](const Json& each) { return each["text"].AsText(); });
        });
  }

  TemporaryFolder folder;
};

// A page of dialogue takes a tap to finish its words and two more to go on.
constexpr const char* kOnePage = R"(
    wait 1.5
    tap at 640 600
    wait 1.5
    tap at 640 600
    wait 1.5
    tap at 640 600
    wait 1.5
)";
constexpr const char* kNextPage = R"(
    tap at 640 600
    wait 1.5
)";

// The title, and on the first start the opening.
constexpr const char* kTitle = R"(
    until ui TitlePage/Start
    wait 5
    tap ui TitlePage/Start
    until ui OpeningPage/Skip
    tap ui OpeningPage/Skip
)";

// Driftwood Spit: the woodcutter is chosen, walks to the marker, gathers and fights, where the tutorial points.
constexpr const char* kSpit = R"(
    until entity woodcutter 60
    wait 2
    dump
)";
constexpr const char* kSpitPlay = R"(
    tap entity woodcutter
    wait 1
    tap at 405 425
    wait 8
    tap at 476 478
    until text "The sand's moving down there. That's no driftwood..." 60
)";
constexpr const char* kSpitFight = R"(
    until entity crab 10
    wait 1
    tap entity crab
    until text "Drive off the crab" 5
    wait 20
)";
constexpr const char* kSpitWon = R"(
    until ui ResultPanel/Frame/Buttons/Next 20
    wait 6
    dump
    tap ui ResultPanel/Frame/Buttons/Next
    until text "Smoke Point" 5
    wait 1
    tap text "Begin"
)";

// Smoke Point: a palisade from the building plans, then a dish that the cook is sent to make.
constexpr const char* kPoint = R"(
    until entity cook 60
    wait 2
)";
constexpr const char* kPointPlay = R"(
    tap at 801 651
    wait 1
    tap at 236 145
    wait 1
    tap at 308 323
    wait 1
    tap ui Confirm(Tutorial)
    wait 1
    tap ui Exit(Tutorial)
    until entity palisade 60
    wait 2
    tap entity cooking_facility1
    wait 1
    tap ui Cooking(Tutorial)
    wait 1
    tap ui cook_berry_mash(Tutorial)
    wait 1
    tap ui Produce(Tutorial)
    wait 1
    tap ui CloseButton(Tutorial)
    wait 1
    tap entity cooking_facility1
    until text "Cook a berry mash in the kitchen" 5
    wait 20
)";
constexpr const char* kPointWon = R"(
    until ui ResultPanel/Frame/Buttons/Collect 20
    wait 6
    dump
    tap ui ResultPanel/Frame/Buttons/Collect
    until ui Play 60
    wait 2
    dump
    tap at 640 500
    wait 1
)";

TEST_F(FirstHourTest, ANewcomerIsLedFromTheTitleThroughBothFirstStagesToTheHub) {
  const std::string talk = std::string(kOnePage) + kNextPage;
  const List<List<std::string>> played =
      Play(std::string(kTitle) + kSpit + talk + kSpitPlay + kOnePage + kSpitFight + kOnePage + kSpitWon + kPoint +
           kOnePage + kOnePage + kOnePage + kPointPlay + kOnePage + kPointWon);
  ASSERT_EQ(played.count(), 4);
  EXPECT_THAT(played[0], Contains(HasSubstr("Just me and the wagon"))) << "the opening leads into the first stage";
  EXPECT_THAT(played[1], Contains(HasSubstr("Driftwood Spit")));
  EXPECT_THAT(played[2], Contains(HasSubstr("Smoke Point")));
  EXPECT_THAT(played[3], Contains("Set sail")) << "the second stage leads to the hub";
}

}  // namespace
}  // namespace tide
