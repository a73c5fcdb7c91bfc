#pragma once

#include "game/mapgen/layout/layout_hooks.h"

namespace tide {

/// Marks an object that is only there to shape the navigation scan.
class BlockDummy : public Component {
  REFLECTED(BlockDummy, Component)
};

/// Remembers the blockers of a build, so that they can go once the scan is done.
class PathFindingBlockSpawnRecorder : public ItemSpawnListener {
  REFLECTED(PathFindingBlockSpawnRecorder, ItemSpawnListener)

 public:
  void SetMetadata(SceneObject& item, const SpawnRecord& spawnData) override;
  void DestoryAllBlock();

  List<Handle<BlockDummy>> blockDummies;
};

/// Hands the map locations that a build spawns to the generation manager.
class MapLocationSpawnListener : public ItemSpawnListener {
  REFLECTED(MapLocationSpawnListener, ItemSpawnListener)

 public:
  void SetMetadata(SceneObject& item, const SpawnRecord& spawnData) override;
};

}  // namespace tide
