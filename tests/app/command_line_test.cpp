/*
 * Runs the real program through a shell and checks its exit status and output for bad flags, for
 * help and for signals.
 */
#include "support/program.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

TEST(CommandLine, ABadFlagOrFolderGivesOneLineAndStatus2) {
  for (const char* flags : {"--fly", "--size 12", "--now tomorrow", "--seed x", "--data-dir /proc/nowhere"}) {
    const ProgramResult result = RunProgram(fmt::format("tidecamp --headless {}", flags));
    EXPECT_EQ(result.status, 2) << flags;
    // The pattern must match the whole output, so a second line fails the test.
    EXPECT_THAT(result.output, testing::MatchesRegex("tidecamp: [^\n]+\n"));
  }
  EXPECT_THAT(RunProgram("tidecamp --help").output, testing::HasSubstr("--data-dir"));
}

TEST(CommandLine, ASignalQuitsInGoodOrder) {
  for (const char* signal : {"INT", "TERM"}) {
    const TemporaryFolder folder;
    // The data folder appears once the signals are caught.
    const ProgramResult result = RunProgram(fmt::format(
        "tidecamp --headless --data-dir {0}/data & until [ -d {0}/data ]; do sleep 0.05; done; kill -{1} $!; wait $!",
        folder.path(), signal));
    // A program killed by the signal itself would make `wait` give 128 plus its number, such as
    // 143 for TERM.
    EXPECT_EQ(result.status, 0) << result.output;
  }
}

}  // namespace
}  // namespace tide
