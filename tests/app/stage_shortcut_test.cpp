/*
 * Starts the preview program straight in a stage and reads its log to tell a fresh start from a
 * resumed one. Both starts of the first test share a folder, so the save left by one is what the
 * next finds.
 */
#include "engine/base/files.h"
#include "support/program.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::HasSubstr;

ProgramResult PlayStage(const TemporaryFolder& folder, const std::string& stageId) {
  // The doubled backslashes leave `\n` for the shell's `printf` to turn into line ends; `--script
  // -` takes the script from that pipe.
  return RunProgram(fmt::format(
      "printf 'until scene ledger_stage\\nwait 2\\n' | tidecamp_preview InitScene --headless --verbose --script - "
      "--data-dir {} --stage {}",
      folder.path(), stageId));
}

TEST(StageShortcut, EntersAStageAndThenResumesIt) {
  const TemporaryFolder folder;
  const ProgramResult first = PlayStage(folder, "ledger_one");
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_THAT(first.output, HasSubstr("Tutorial ended"));
  EXPECT_THAT(first.output, HasSubstr("Stage Start: ledger_one"));
  EXPECT_TRUE(Files::Exists(folder.path() + "/StageSaveFile_ledger_one_0.sav"));

  const ProgramResult second = PlayStage(folder, "ledger_one");
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_THAT(second.output, HasSubstr("Stage save restore completed"));
  EXPECT_THAT(second.output, testing::Not(HasSubstr("Stage Start: ")));
}

TEST(StageShortcut, AnUnknownIdListsTheStages) {
  // The temporary folder lives until the end of this statement, so it outlasts the program's run.
  const ProgramResult result = PlayStage(TemporaryFolder(), "nowhere");
  EXPECT_EQ(result.status, 2);
  EXPECT_THAT(result.output, HasSubstr("ledger_one, ledger_two"));
}

}  // namespace
}  // namespace tide
