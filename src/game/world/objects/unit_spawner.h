#pragma once

#include "engine/engine.h"

namespace tide {

class GameTimer;

/// Creates a wave of entities at a fixed interval of game time.
class UnitSpawner : public Component {
  REFLECTED(UnitSpawner, Component)

 public:
  /// The first wave comes one interval later; a restored timer goes on from where it stood.
  void StartSpawning();
  void StopSpawning();
  /// The first unit of each entry is made without asking `shouldSpawn`.
  void Spawn();
  /// None, with an error line, if the row cannot be created.
  Handle<SceneObject> SpawnOnce(const std::string& objectConfigId);

  Event<Handle<SceneObject>> OnUnitSpawned;
  Event<const List<Handle<SceneObject>>&> OnUnitWaveSpawned;
  std::function<bool()> shouldSpawn = [] { return true; };
  /// The spawner's own place if none.
  Handle<SceneObject> spawnPoint;
  bool autoSpawn = true;
  float spawnInterval = 5;
  /// None while stopped.
  Ref<GameTimer> timer;
  /// How many of each row make a wave.
  Map<std::string, int> spawnDict;

 protected:
  void OnFirstFrame() override;
  void OnDisable() override { StopSpawning(); }
};

}  // namespace tide
