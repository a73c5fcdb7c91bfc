#include <map>

#include "game/core/files/save_file_handler.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/day_time_object_activator.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/registry/entity_manager.h"
#include "support/game_test.h"
#include "support/stage_run.h"

namespace tide {
namespace {

/// Members that a restore sets anew, so that a save taken at once after it differs from the one it read. Each is
/// named by its key, wherever it stands.
const Set<std::string> kChangedByRestore = {
    "entityIdCounter",          // the scene's own entities draw ids before the saved ones replace them
    "rngData",                  // the stage's generator has been drawn from while the world was rebuilt
    "elapsedUnscaledRealTime",  // the restore itself takes a few frames
    "entityState",              // machines start over from their first state; a wanderer rests first
    "forceApply",               // a restored status effect is applied past immunities and stacking
};

/// How far a restored number may stray: rotations are kept as Euler angles and rebuilt through a quaternion, which
/// may move the last digit.
constexpr double kRestoreTolerance = 1e-5;

struct Comparison {
  const Set<std::string>& skipped;
  double tolerance = 0;
  List<std::string> differences;
  /// Rows whose entities take a new id each time they hide, as whatever keeps to hours of the day does when it is
  /// made again by a restore: their records are matched by row and place rather than by id.
  Set<std::string> renumbered = {};

  bool SameNumber(const Json& before, const Json& after) const {
    const double a = before.AsDouble(), b = after.AsDouble();
    return a == b || std::abs(a - b) <= tolerance * std::max(1.0, std::abs(a));
  }
  void Compare(const Json& before, const Json& after, const std::string& path);
};

/// Lists the paths at which two saves differ, one a line, leaving out the members named in `skipped`.
void Comparison::Compare(const Json& before, const Json& after, const std::string& path) {
  if (path == "/EntityData" && before.isObject() && after.isObject() && !renumbered.empty()) {
    const auto rowOf = [](const Json& record) {
      const Json* row = record.Find("entityConfigId");
      return row && row->isText() ? row->AsText() : std::string();
    };
    // A renumbered record's place: its transform, as written.
    const auto placeOf = [&](const Json& record) {
      std::string place = rowOf(record);
      if (const Json* components = record.Find("componentData"); components && components->isArray()) {
        for (const Json& component : components->items()) {
          if (const Json* position = component.Find("position")) place += position->ToString();
        }
      }
      return place;
    };
    std::map<std::string, const Json*> keptBefore, keptAfter, movedBefore, movedAfter;
    for (const Json::Member& member : before.members()) {
      (renumbered.Contains(rowOf(member.value)) ? movedBefore[placeOf(member.value)] : keptBefore[member.key]) =
          &member.value;
    }
    for (const Json::Member& member : after.members()) {
      (renumbered.Contains(rowOf(member.value)) ? movedAfter[placeOf(member.value)] : keptAfter[member.key]) =
          &member.value;
    }
    for (const auto& [key, record] : keptBefore) {
      if (const auto other = keptAfter.find(key); other != keptAfter.end())
        Compare(*record, *other->second, path + "/" + key);
      else
        differences.Add(fmt::format("{}/{}: lost", path, key));
    }
    for (const auto& [key, record] : keptAfter) {
      if (!keptBefore.contains(key)) differences.Add(fmt::format("{}/{}: added", path, key));
    }
    Set<std::string> withoutIds = skipped;
    withoutIds.Add("id");
    Comparison renumberedRecords{withoutIds, tolerance};
    for (const auto& [place, record] : movedBefore) {
      if (const auto other = movedAfter.find(place); other != movedAfter.end())
        renumberedRecords.Compare(*record, *other->second, path + "/" + place);
      else
        differences.Add(fmt::format("{}/{}: lost", path, place));
    }
    for (const auto& [place, record] : movedAfter) {
      if (!movedBefore.contains(place)) differences.Add(fmt::format("{}/{}: added", path, place));
    }
    for (const std::string& difference : renumberedRecords.differences) differences.Add(difference);
    return;
  }
  if (before.kind() != after.kind()) {
    differences.Add(fmt::format("{}: {} became {}", path, before.ToString(), after.ToString()));
  } else if (before.isObject()) {
    for (const Json::Member& member : before.members()) {
      if (skipped.Contains(member.key)) continue;
      const Json* other = after.Find(member.key);
      if (!other)
        differences.Add(fmt::format("{}/{}: lost", path, member.key));
      else
        Compare(member.value, *other, path + "/" + member.key);
    }
    for (const Json::Member& member : after.members()) {
      if (!skipped.Contains(member.key) && !before.Contains(member.key))
        differences.Add(fmt::format("{}/{}: added", path, member.key));
    }
  } else if (before.isArray()) {
    if (before.items().count() != after.items().count())
      differences.Add(fmt::format("{}: {} items became {}", path, before.items().count(), after.items().count()));
    for (int i = 0; i < std::min(before.items().count(), after.items().count()); ++i)
      Compare(before.items()[i], after.items()[i], fmt::format("{}/{}", path, i));
  } else if (before.isNumber() && !before.isInteger() ? !SameNumber(before, after) : !(before == after)) {
    differences.Add(fmt::format("{}: {} became {}", path, before.ToString(), after.ToString()));
  }
}

/// Enters Gull Cove with the squad that a new profile offers, and sets two heroes to work once they have landed, so
/// that inventories, commands and resources change as time goes on.
void EnterGullCove(StageDriver& stage, TestRun& run, bool work = true) {
  const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
  args->stageId = "Stage003";
  args->selectedCharacters.emplace();
  for (const Ref<CharacterConfig>& character : GameConfigManager::Instance()->defaultAvailableCharacters())
    args->selectedCharacters->Add(character->id);
  stage.EnterStage(args);
  if (!run.AdvanceUntil([] { return !StageDriver::EntitiesOfRow("woodcutter").empty(); }))
    throw Error("The squad did not land");
  if (!work) return;
  StageDriver::EntitiesOfRow("woodcutter")
      .front()
      ->commandReceiver->IssueCollectCommand(StageDriver::EntitiesOfRow("driftwood").front());
  StageDriver::EntitiesOfRow("forager").front()->commandReceiver->IssueCollectCommand(
      StageDriver::EntitiesOfRow("berry_bush").front());
}

/// The running save point of the stage, as written now.
Json Saved() {
  StageDriver::SaveStage();
  const SaveFileHandler<StageSaveManager::StageSaveData> file;
  const std::string name = StageSaveManager::GetSaveFileName("Stage003", SavePoint::kRunning);
  if (!file.IsSaveFileExists(name)) throw Error("The stage wrote no save");
  return Json::Parse(file.SerializeSaveFile(file.ReadSaveFile(name)));
}

std::string Differences(const Json& before, const Json& after, const Set<std::string>& skipped, double tolerance,
                        Set<std::string> renumbered = {}) {
  Comparison comparison{skipped, tolerance, {}, std::move(renumbered)};
  comparison.Compare(before, after, "");
  return Join(comparison.differences, "\n");
}

class LongGullCoveSaveTest : public GameTest, public StageDriver {
 protected:
  LongGullCoveSaveTest() : StageDriver(static_cast<TestRun&>(*this)) { EnterGullCove(*this, *this); }
};

class LongGullCoveIdleTest : public GameTest, public StageDriver {
 protected:
  LongGullCoveIdleTest() : StageDriver(static_cast<TestRun&>(*this)) { EnterGullCove(*this, *this, false); }
};

/// A run of its own, on a folder of its own.
class GullCoveRun : public GameRun, public StageDriver {
 public:
  GullCoveRun() : StageDriver(static_cast<TestRun&>(*this)) { EnterGullCove(*this, *this); }
};

TEST_F(LongGullCoveSaveTest, AStageResumedAtAnyMomentSavesWhatItRead) {
  // The squad gathers but never cooks, and the landing's stores run out on the second day: a starved squad loses the
  // stage, and the loss leaves for the hub. The stores are kept as a cooking player would keep them.
  constexpr float kStores = 1000;
  double now = 0;
  for (const double moment : {5.0, 70.0, 400.0, 900.0, 1600.0}) {
    Advance(moment - now);
    now = moment;
    ASSERT_EQ(StageStateManager::Instance()->currentStage->id, "Stage003") << "The stage ended by " << moment << " s";
    const Json before = Saved();
    ResumeStage();
    // Fireflies and the like hide as they are made again, and take a new id as they do.
    Set<std::string> renumbered;
    for (const Handle<Entity>& entity : EntityManager::Instance()->GetAllEntities()) {
      if (entity->GetComponent<DayTimeObjectActivator>()) renumbered.Add(entity->entityConfigId());
    }
    EXPECT_EQ(Differences(before, Saved(), kChangedByRestore, kRestoreTolerance, renumbered), "")
        << "resumed after " << moment << " s";
    StageDataManager::Instance()->SetFood(kStores);
  }
}

TEST(LongGullCoveRepeatTest, TheSameSeedAndClockGiveTheSameSave) {
  const auto play = [] {
    GullCoveRun run;
    run.Advance(600);
    return Saved();
  };
  const Json first = play();
  EXPECT_EQ(Differences(first, play(), {}, 0), "");
}

TEST_F(LongGullCoveIdleTest, ASquadLeftToItselfLosesTheCampBeforeTheThirdDay) {
  const auto lost = [] { return StageDataManager::Instance()->gameState() == StageData::GameState::GameOver; };
  ASSERT_TRUE(AdvanceUntil(lost, 5000)) << "Still standing on day " << SurvivalTimeManager::Instance()->Day();
  EXPECT_LT(SurvivalTimeManager::Instance()->Day(), 3);
}

}  // namespace
}  // namespace tide
