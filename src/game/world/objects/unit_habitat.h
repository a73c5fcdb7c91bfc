#pragma once

#include "game/world/entity/entity_events.h"
#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"
#include "game/world/records/component_data_synchronizer.h"

namespace tide {

class GameTimer;
class UnitSpawner;
struct DamageEventArgs;

/// A den that keeps up a population of units. They defend it, and some may raid the camp at intervals.
class UnitHabitat : public RTSEntityBehavior, public IEntityCreatedListener, public IEntityDisappearingListener {
  REFLECTED(UnitHabitat, RTSEntityBehavior)

 public:
  Handle<UnitSpawner> spawner();
  /// In the order in which they joined.
  const List<Handle<Unit>>& inhabitants() const { return inhabitants_; }
  void AddInhabitant(Handle<Unit> inhabitant);
  void RemoveInhabitant(Handle<Unit> inhabitant);
  void CheckShouldSpawn();
  void SpawnUntilReachMax();
  void CallAllHabitantForHelp(Handle<Entity> target);
  void AutoAttack();

  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  int inhabitantMaxCount = 5;
  /// Its units wander within this.
  float radius = 5;
  bool spawnMaxAtGameStart = false;
  /// How many go on each raid, and the seconds between raids.
  int attackCount = 0;
  float attackInterval = 0;
  Ref<GameTimer> attackTimer;

 private:
  bool shouldSpawn() const { return inhabitants_.count() < inhabitantMaxCount; }
  void OnSaveRestore();
  void OnUnitSpawned(Handle<SceneObject> spawned);
  void OnUnitWillDisappear(const EntityDeathEventArgs& args);
  void OnBeingAttacked(const DamageEventArgs& args);

  Handle<UnitSpawner> spawner_;
  List<Handle<Unit>> inhabitants_;
  bool isNewEntity_ = false;
};

class UnitHabitatData : public IComponentData {
  REFLECTED(UnitHabitatData, IComponentData)

 public:
  UnitHabitatData() : IComponentData("UnitHabitat") {}

  Ref<GameTimer> spawnGameTimer;
  Ref<GameTimer> attackGameTimer;
};

class UnitHabitatDataSynchronizer : public ComponentDataSynchronizer<UnitHabitatData, UnitHabitat> {
  REFLECTED(UnitHabitatDataSynchronizer, ComponentDataSynchronizer<UnitHabitatData, UnitHabitat>)

 public:
  void ApplyConfig(const EntityConfig& config) override;
  Ref<IComponentData> ExtractData() override;

 protected:
  void ApplyData(const Ref<UnitHabitatData>& record) override;
};

}  // namespace tide
