/*
 * A repeating game timer makes one wave from spawnDict per tick, raising an event for each unit
 * and another for the whole wave. Stopping discards the timer, so the next start waits a full
 * interval.
 */
#include "game/world/objects/unit_spawner.h"

#include "game/core/global_var.h"
#include "game/survival/clock/game_timer.h"
#include "game/world/registry/entity_factory.h"

namespace tide {

REFLECT(UnitSpawner) {
  FIELD(spawnPoint);
  FIELD(autoSpawn);
  FIELD(spawnInterval);
  FIELD(spawnDict).RefersTo("EntityConfig");
}

void UnitSpawner::OnFirstFrame() {
  if (autoSpawn) StartSpawning();
}

void UnitSpawner::StartSpawning() {
  if (!timer) {
    timer = Timer::StartSimpleTimerForever<GameTimer>({this, &UnitSpawner::Spawn}, spawnInterval);
  } else if (!timer->Active()) {
    // A timer that was set from outside lacks the callback; AddOnce adds it without doubling it.
    timer->TimerAction.AddOnce(this, &UnitSpawner::Spawn);
    timer->Start();
  }
}

void UnitSpawner::StopSpawning() {
  if (timer) std::exchange(timer, nullptr)->Stop();
}

void UnitSpawner::Spawn() {
  List<Handle<SceneObject>> wave;
  // Handlers run inside this loop, so it walks a copy that they cannot change.
  for (const auto& [row, count] : spawnDict.Copy()) {
    for (int made = 0; made < count; ++made) {
      // A failed creation still adds an empty handle to the wave.
      wave.Add(SpawnOnce(row));
      // Leaves this entry only.
      if (!shouldSpawn()) break;
    }
  }
  OnUnitWaveSpawned.Invoke(wave);
}

Handle<SceneObject> UnitSpawner::SpawnOnce(const std::string& objectConfigId) {
  const Vec3 place = spawnPoint ? spawnPoint->position() : position();
  const Handle<SceneObject> spawned =
      EntityFactory::Default()->CreateEntityWithConfig(objectConfigId, GlobalVar::Team::Default, place, false);
  if (spawned) {
    OnUnitSpawned.Invoke(spawned);
  } else {
    Log::Error("UnitSpawner error: {}", objectConfigId);
  }
  return spawned;
}

}  // namespace tide
