#pragma once

#include "game/stage/enter_stage_args.h"
#include "game/world/entity/entity.h"
#include "support/game_run.h"

namespace tide {

/// Puts a run into a stage with the real managers, without the loading screen, and acts on it.
class StageDriver {
 public:
  /// A flat square around the origin: tests/content/stage/test_stage.yaml.
  static constexpr const char* kTestStage = "test_stage";

  /// Loads the stage's scene and runs its restore to the end.
  void EnterStage(const std::string& stageId = kTestStage, int savePoint = SavePoint::kFresh);
  void EnterStage(Ref<EnterStageArgs> args);

  /// Exactly at `position`, unless it is a hero. Team -1 keeps the template's. Throws if nothing is made.
  Handle<Entity> SpawnEntity(const std::string& rowId, Vec3 position = {}, int team = -1);
  template <class T>
  Handle<T> SpawnEntity(const std::string& rowId, Vec3 position = {}, int team = -1) {
    return SpawnEntity(rowId, position, team).As<T>();
  }
  /// None unless it is registered.
  static Handle<Entity> FindEntity(const std::string& id);
  static List<Handle<Entity>> EntitiesOfRow(const std::string& rowId);
  /// One hit without an attack type, through the target's attackable component.
  static void Hit(Handle<Entity> target, float damage, Handle<Entity> source = nullptr);

  /// Writes the running save point.
  static void SaveStage();
  /// Quits without saving, starts a new run, and enters the stage from its last save. Handles die; keep ids.
  void ResumeStage(TimeSpan away = {});
  void SaveAndResume(TimeSpan away = {});

 protected:
  explicit StageDriver(TestRun& run) : run_(run) {}

 private:
  TestRun& run_;
};

/// A run that stands in a fresh stage, for benchmarks.
class StageRun : public GameRun, public StageDriver {
 public:
  explicit StageRun(const std::string& stageId = kTestStage) : StageDriver(static_cast<TestRun&>(*this)) {
    EnterStage(stageId);
  }
};

}  // namespace tide
