/*
 * Picks out spawned objects by the component they carry: blockers are collected for later removal,
 * and map locations go to the generation manager.
 */
#include "game/mapgen/listeners/spawn_listeners.h"

#include "game/mapgen/layout/edit_mode.h"
#include "game/mapgen/random_map_generation_manager.h"
#include "game/world/map/map_location.h"

namespace tide {

REFLECT(BlockDummy) {}
REFLECT(PathFindingBlockSpawnRecorder) {}
REFLECT(MapLocationSpawnListener) {}

void PathFindingBlockSpawnRecorder::SetMetadata(SceneObject& item, const SpawnRecord&) {
  if (const Handle<BlockDummy> dummy = item.GetComponent<BlockDummy>()) blockDummies.Add(dummy);
}

void PathFindingBlockSpawnRecorder::DestoryAllBlock() {
  // The list is emptied before the loop, so a repeated call finds nothing and changes to the
  // member cannot disturb the iteration.
  for (const Handle<BlockDummy>& dummy : std::exchange(blockDummies, {})) {
    if (dummy) EditMode::DestroyObject(dummy->object());
  }
}

void MapLocationSpawnListener::SetMetadata(SceneObject& item, const SpawnRecord&) {
  if (const auto location = item.GetComponent<MapLocation>())
    RandomMapGenerationManager::Instance()->AddMapLocation(*location);
}

}  // namespace tide
