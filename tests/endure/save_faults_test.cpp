#include "endure/endurance.h"
#include "engine/base/workers.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "support/profile_test.h"
#include "support/stage_run.h"

namespace tide {
namespace {

enum class Fault {
  /// Only the Nth operation that changes the disk fails.
  Once,
  /// The disk is full from the Nth operation on, until the next start.
  FromThenOn,
};

/// Saves the profile and a running stage step after step while the Nth file operation fails, then starts again
/// as after a crash. Each file must hold what it held before the failing write, or what that write wrote.
class SaveFaultsTest : public ProfileTest, public StageDriver, public testing::WithParamInterface<Fault> {
 protected:
  static constexpr int kSteps = 4;

  /// The operations of each write of the profile and of the stage, as [first, end) in the count of operations.
  struct Writes {
    List<std::pair<int, int>> profile;
    List<std::pair<int, int>> stage;
  };

  SaveFaultsTest() : StageDriver(static_cast<TestRun&>(*this)) {}

  static float Food() { return StageDataManager::Instance()->Food(); }

  /// Step k gives the profile k gems and the stage k food; odd steps save the stage from a worker, as the
  /// autosave does. Answers the operations that each write took.
  Writes Play(int failing, Fault fault) {
    int operations = 0;
    Files::SetFaultInjector([&operations, failing, fault](const std::string&) {
      ++operations;
      return fault == Fault::Once ? operations == failing : operations >= failing;
    });
    Writes writes;
    for (int step = 1; step <= kSteps; ++step) {
      int first = operations;
      StageDataManager::Instance()->SetFood(static_cast<float>(step));
      // A write on the main thread throws, and the game logs that at the edge of the handler; one from a worker
      // is logged there.
      try {
        step % 2 ? StageSaveManager::Instance()->AutoSave() : StageSaveManager::Instance()->Save();
      } catch (const FileError&) {
      }
      Workers::WaitFor(Workers::Lane::Files);
      writes.stage.Add({first, operations});
      first = operations;
      try {
        profile().AddGem(1);
      } catch (const FileError&) {
      }
      writes.profile.Add({first, operations});
    }
    return writes;
  }

  /// Ends the run as a crash would, writing nothing more, and resumes the stage from the disk.
  void CrashAndResume() {
    const std::string stageId = StageStateManager::Instance()->currentStage->id;
    Files::SetFaultInjector([](const std::string&) { return true; });
    Quit();
    Files::SetFaultInjector(nullptr);
    TakeErrors("Cannot");
    Restart();
    StageDriver::EnterStage(stageId, SavePoint::kRunning);
  }

  /// The step whose value a file holds after the failure: the last whose write went through, or the one after.
  static List<float> Allowed(const List<std::pair<int, int>>& writes, int failing, Fault fault) {
    int last = 0;
    for (int step = 1; step <= kSteps; ++step) {
      const auto [first, end] = writes[step - 1];
      // Operations are counted from 1.
      const bool failed = fault == Fault::Once ? first < failing && failing <= end : failing <= end;
      if (!failed) last = step;
      if (failed && fault == Fault::FromThenOn) break;
    }
    return last < kSteps ? List<float>{static_cast<float>(last), static_cast<float>(last + 1)}
                         : List<float>{static_cast<float>(last)};
  }

  void ExpectNothingAside() const {
    for (const std::string& path : Files::Find(options.dataFolder, "*", true)) {
      EXPECT_FALSE(Contains(path, ".tmp.") || Contains(path, ".damaged")) << path;
    }
  }
};

TEST_P(SaveFaultsTest, EachSaveHoldsTheOldStateOrTheNewAfterTheNthFileOperationFails) {
  const Fault fault = GetParam();
  // One clean round shows how many operations a session takes.
  EnterStage();
  int total = 0;
  {
    const Writes writes = Play(1 << 30, fault);
    total = writes.profile.back().second;
    Files::SetFaultInjector(nullptr);
  }
  ASSERT_GT(total, 4 * kSteps) << "each write opens, writes, flushes and renames";

  // A sample of the operations in the short form; each one of them in the long.
  const int stride = Endurance::Get().everyFault ? 1 : 3;
  for (int failing = 1; failing <= total; failing += stride) {
    SCOPED_TRACE(fmt::format("operation {} of {} fails", failing, total));
    StageDataManager::Instance()->SetFood(0);
    SaveStage();
    const int gems = profile().Gem();
    const Writes writes = Play(failing, fault);
    CrashAndResume();

    EXPECT_FALSE(StageSaveManager::Instance()->isNewSave());
    EXPECT_THAT(Allowed(writes.stage, failing, fault), testing::Contains(Food()));
    EXPECT_THAT(Allowed(writes.profile, failing, fault), testing::Contains(static_cast<float>(profile().Gem() - gems)));
    ExpectNothingAside();
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Disks, SaveFaultsTest, testing::Values(Fault::Once, Fault::FromThenOn),
                         [](const testing::TestParamInfo<Fault>& info) {
                           return info.param == Fault::Once ? "OneFailure" : "Full";
                         });

}  // namespace
}  // namespace tide
