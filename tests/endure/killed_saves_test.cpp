#include <random>
#include <thread>

#include "endure/child_program.h"
#include "endure/endurance.h"
#include "engine/base/files.h"
#include "game/core/files/file_io.h"
#include "game/core/files/save_file_handler.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/enter_stage_args.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kStage = "Stage003";

/// Plays Gull Cove and saves all the while: the stage on every autosave, many times a second, and the profile
/// on every change of the graphics quality. Each round of taps ends with a dump, so that the test can count the
/// rounds a start has played: headless frames run as fast as they compute, far ahead of the wall clock, and an
/// idle squad would starve within a few real seconds. The settings are closed by their own button, not the back
/// key, which with nothing open would offer to leave the stage, and the next tap would take the offer.
std::string SavingScript() {
  std::string script = "until scene Stage003 120\nuntil ui Buttons/Setting 120\nwait 1\ndump\n";
  for (int round = 0; round < 1000; ++round) {
    script += R"(
      tap at 1231 44
      wait 0.2
      tap at 617 368
      wait 0.2
      tap at 924 368
      wait 0.2
      tap at 1034 112
      wait 0.6
      dump
    )";
  }
  return script;
}

/// Game seconds that all the starts together may play: an idle squad outlives 400 rounds of the script.
constexpr int kRoundsForAllStarts = 240;

/// Kills the real program at random moments while it saves, and reads what it left as the next start would.
class KilledSavesTest : public RuntimeTest {
 protected:
  std::string PathOf(const std::string& name) const { return folder.path() + "/data/" + name; }

  /// Fails unless the file is a whole container of JSON that reads as a record, and answers that.
  template <class T>
  Ref<T> ExpectWhole(const std::string& name) {
    const std::string path = PathOf(name);
    EXPECT_TRUE(Files::Exists(path)) << name;
    if (!Files::Exists(path)) return nullptr;
    const std::optional<std::string> text = FileIO::LoadFileData<std::string>(path);
    EXPECT_TRUE(text && !text->empty()) << name << " is empty or damaged";
    if (!text || text->empty()) return nullptr;
    Ref<T> record;
    EXPECT_NO_THROW(record = FromJson<Ref<T>>(*text, SaveFileHandlerBase::serializeSettings())) << name;
    EXPECT_TRUE(record) << name;
    return record;
  }

  void ExpectNothingAside() {
    for (const std::string& path : Files::Find(folder.path() + "/data", "*", true)) {
      EXPECT_FALSE(Contains(path, ".damaged")) << path;
    }
  }

  TemporaryFolder folder;
};

TEST_F(KilledSavesTest, EachStartAfterAKillWhileSavingLoadsAWholeProfileAndSavePoint) {
  Files::Write(folder.path() + "/script", SavingScript());
  std::mt19937 chance(Endurance::Get().seed);
  const int kills = Endurance::Get().kills;
  int killedWhileRunning = 0;
  bool stageSaved = false;
  int withSavePoint = 0;
  int withPrevious = 0;
  int withPreviousSavePoint = 0;
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    SCOPED_TRACE(fmt::format("start {} of {}", kill + 1, kills));
    ChildProgram game(fmt::format(
        "cd {} && exec tidecamp --headless --size 1280x720 --data-dir data --seed {} --stage {} --script script",
        folder.path(), kill + 1, kStage));
    // The stage is on the screen: it was loaded from whatever the last kill left.
    std::optional<std::string> line;
    while ((line = game.ReadLine(300)) && !line->starts_with("{")) {
    }
    ASSERT_TRUE(line) << game.output();
    // The first start is left to write its first save point. Then each start plays a few rounds, so that all
    // of them together stay within the stage's life, and is killed somewhere within a round.
    const std::string savePoint = StageSaveManager::GetSaveFileName(kStage, SavePoint::kRunning);
    for (int round = 0; kill == 0 && round < 600 && !Files::Exists(PathOf(savePoint)) && game.ReadLine(300);) {
      ++round;
    }
    const int rounds = std::uniform_int_distribution(1, std::max(1, kRoundsForAllStarts / kills))(chance);
    for (int round = 0; round < rounds && (line = game.ReadLine(300)) && line->starts_with("{"); ++round) {
      // A second start on the busy folder, in the middle of the saving, goes away at once and removes nothing.
      if (round == rounds / 2) {
        ChildProgram second(fmt::format("cd {} && exec timeout 60 tidecamp --headless --data-dir data --stage {}",
                                        folder.path(), kStage));
        EXPECT_NE(second.Finish(), 0);
        EXPECT_THAT(second.output(), HasSubstr("already running with the data folder"));
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 6000)(chance)));
    game.Kill();
    killedWhileRunning += game.Finish() == -1;
    EXPECT_THAT(game.output(), Not(HasSubstr("error:")));

    const Ref<PlayerSaveData> profile = ExpectWhole<PlayerSaveData>(PlayerSaveManager::GetSaveFileName());
    if (!profile) break;
    // The state before the profile's last write, kept beside it, is whole as well once there is one.
    const std::string previous = PlayerSaveManager::GetSaveFileName() + PlayerSaveManager::kPreviousSuffix;
    if (Files::Exists(PathOf(previous))) {
      ExpectWhole<PlayerSaveData>(previous);
      ++withPrevious;
    }
    // The first autosave may not have come yet. Once there, a save point goes only with the end of the stage,
    // whose result the profile holds first.
    const bool ended = profile->stageCompletionDict.Contains(kStage) || profile->lastPlayingStageId != kStage;
    if (Files::Exists(PathOf(savePoint))) {
      ExpectWhole<StageSaveManager::StageSaveData>(savePoint);
      stageSaved = true;
      ++withSavePoint;
      if (const std::string before = savePoint + SaveFileHandlerBase::kPreviousSuffix; Files::Exists(PathOf(before))) {
        ExpectWhole<StageSaveManager::StageSaveData>(before);
        ++withPreviousSavePoint;
      }
    } else {
      EXPECT_FALSE(stageSaved && !ended) << "the save point is gone while the stage goes on";
      stageSaved = false;
    }
    ExpectNothingAside();
  }
  // No start may end on its own: every kill must find the stage going on and a save point to read.
  EXPECT_EQ(killedWhileRunning, kills) << "a start ended before its kill";
  EXPECT_EQ(withSavePoint, kills) << "a kill found no save point to read";
  EXPECT_GT(withPrevious, 0) << "the profile never kept the state before its last write";
  EXPECT_GT(withPreviousSavePoint, 0) << "the save point never kept the state before its last write";
}

}  // namespace
}  // namespace tide
