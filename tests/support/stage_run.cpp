/*
 * Drives a stage through the game's singleton managers, while `run_` supplies the frames. Entering
 * publishes the arguments and stage config on `StageStateManager`, loads the scene, hands the
 * arguments to its receivers, then runs frames until the restore ends. Resuming takes the same
 * path after a restart.
 */
#include "support/stage_run.h"

#include "game/combat/attackable_component.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

void StageDriver::EnterStage(const std::string& stageId, int savePoint) {
  const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
  args->stageId = stageId;
  args->savePoint = savePoint;
  EnterStage(args);
}

void StageDriver::EnterStage(Ref<EnterStageArgs> args) {
  // As at start-up. Loaded any later, a new profile would delete the stage's saves.
  PlayerSaveManager::Instance();
  StageStateManager& state = *StageStateManager::Instance();
  // Set before the load: `LoadScene` runs frames while it waits, and code in those frames can
  // already read this state.
  state.enterStageArgs = args;
  state.currentStage = args->stage();
  const Handle<Scene> scene = run_.LoadScene(state.currentStage->sceneName);

  const SceneData data{{EnterStageArgs::kSceneDataKey, args}};
  // No frame runs between the end of the load and this loop, so the receivers have their data
  // before the restore is waited for.
  for (const Handle<SceneObject>& root : scene->roots()) {
    for (const auto& receiver : root->GetComponents<ISceneDataReceiver>()) receiver->ReceiveSceneData(data);
  }
  const auto restored = [] {
    return StageSaveManager::Instance()->saveRestoreState() == StageSaveManager::SaveRestoreState::Ended;
  };
  // The condition is tested before the first frame, so a restore that has already ended costs
  // none. Otherwise the wait lasts up to the default 10 seconds.
  if (!run_.AdvanceUntil(restored)) throw Error("The stage's restore did not end: " + Join(run_.errors(), "\n"));
}

Handle<Entity> StageDriver::SpawnEntity(const std::string& rowId, Vec3 position, int team) {
  const Handle<SceneObject> object = EntityFactory::Default()->CreateEntityWithConfig(rowId, team, position, true);
  if (!object) throw Error("Could not create " + rowId);
  return object->GetComponent<Entity>();
}

Handle<Entity> StageDriver::FindEntity(const std::string& id) { return EntityManager::Instance()->GetEntity(id); }

List<Handle<Entity>> StageDriver::EntitiesOfRow(const std::string& rowId) {
  return EntityManager::Instance()->GetEntities({.entityConfigId = rowId});
}

void StageDriver::Hit(Handle<Entity> target, float damage, Handle<Entity> source) {
  AttackDamageInfo hit{.source = source, .target = target, .damage = damage};
  target->attackable()->AttackBy(hit);
}

void StageDriver::SaveStage() { StageSaveManager::Instance()->Save(); }

void StageDriver::ResumeStage(TimeSpan away) {
  // A copy, since it has to outlive the runtime that `Restart` destroys.
  const std::string stageId = StageStateManager::Instance()->currentStage->id;
  // Must come before the restart, so that quitting does not write over the save to resume from.
  StageSaveManager::Instance()->enableSaveLoad = false;
  run_.Restart(away);
  // The new runtime needs its game data before `EnterStage` looks up the stage.
  PrepareGameData(run_);
  EnterStage(stageId, SavePoint::kRunning);
}

void StageDriver::SaveAndResume(TimeSpan away) {
  SaveStage();
  ResumeStage(away);
}

}  // namespace tide
