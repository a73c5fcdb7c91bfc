/*
 * On waking, registers a restore step that, for a new game, loads a second scene on top of the
 * stage's own. The step is a coroutine, which ends only once the load has ended.
 */
#include "game/stage/resource_scene_loader.h"

#include "game/core/global_var.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_state_manager.h"

namespace tide {
namespace {

/// The restore waits for the scene, so that its entities are there for every later step.
class LoadResourceSceneRoutine : public StageSaveManager::RestoreItem {
 public:
  std::string ToString() const override { return "LoadResourceSceneRoutine"; }
  std::optional<Routine> GetRoutine(Object&, const StageEventArgs& args) override { return Load(args.isNewSave); }

 private:
  // Static, with the flag passed by value, so the suspended coroutine refers neither to the item
  // nor to the event's arguments.
  static Routine Load(bool isNewSave) {
    if (!isNewSave) co_return;
    const std::string name = StageStateManager::Instance()->currentStage->sceneName + "_res";
    // A stage may do without such a scene: a missing one is skipped silently. Additive loading
    // keeps the stage's own scene open.
    if (SceneLoadingManager::Instance()->IsSceneExist(name)) co_await Scenes::Load(name, Scenes::LoadMode::Additive);
  }
};

}  // namespace

REFLECT(ResourceSceneLoader) {}

void ResourceSceneLoader::OnWake() {
  StageSaveManager::Instance()->AddSaveRestoreRoutine(MakeRef<LoadResourceSceneRoutine>(),
                                                      GlobalVar::SaveRestoreExecuteOrder::Map);
}

}  // namespace tide
