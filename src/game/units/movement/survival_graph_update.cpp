/*
 * Keeps marked areas of the navigation mesh tagged, and merges a stored graph into the active one.
 * An area lists itself with the singleton handler while it is enabled, and the handler applies the
 * whole list again after tiles are rebuilt. Each area also applies itself as a save-restore
 * routine.
 */
#include "game/units/movement/survival_graph_update.h"

#include "engine/nav/nav_tag_shape.h"
#include "engine/nav/pathfinder.h"
#include "game/core/global_var.h"
#include "game/persistence/stage_save_manager.h"

namespace tide {

REFLECT(SurvivalGraphUpdate) {}

void SurvivalGraphUpdate::OnWake() {
  object()->SetLayer(GlobalVar::Layers::graphUpdateLayer());
  shape_ = AddOrGetComponent<NavTagShape>();
  shape_->modifyTag = true;
  shape_->tag = EnemyOnlyNodeTag;
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&SurvivalGraphUpdate::Apply>(
      this, GlobalVar::SaveRestoreExecuteOrder::Map + 1);
}

void SurvivalGraphUpdate::Apply() { shape_->Apply(); }

void SurvivalGraphUpdate::OnEnable() { SurvivalGraphUpdateHandler::Instance()->graphUpdateList.Add(this); }

void SurvivalGraphUpdate::OnDisable() {
  // The handler may be gone before the area is, and then there is no list to leave.
  if (SurvivalGraphUpdateHandler::Exists()) SurvivalGraphUpdateHandler::Instance()->graphUpdateList.Remove(this);
}

REFLECT(SurvivalGraphUpdateHandler) {}

void SurvivalGraphUpdateHandler::SingletonInitialize() {
  Navigation::TilesRebuilt().Add(this, &SurvivalGraphUpdateHandler::ApplyAll);
}

void SurvivalGraphUpdateHandler::ApplyAll() {
  // Walks a copy, so an area that enters or leaves the list meanwhile cannot disturb the loop.
  for (const Handle<SurvivalGraphUpdate>& area : graphUpdateList.Copy()) area->Apply();
}

REFLECT(PathGraphDataLoader) { FIELD(pathfinder); }

void PathGraphDataLoader::OnFirstFrame() {
  const std::string& stored = pathfinder->startupCache->text;
  if (!Pathfinder::Active()->LoadAdditive(Bytes(stored.begin(), stored.end()))) {
    Log::Error("The stored graph {} is damaged", pathfinder->startupCache->name);
  }
}

}  // namespace tide
