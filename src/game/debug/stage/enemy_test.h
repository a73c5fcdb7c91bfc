#pragma once

#include "game/debug/menu/debug_test_button_group.h"

namespace tide {

class Entity;
class MapLocation;
class Unit;

/// Weapon type to the weapon item that a hero of that type is given.
using CharWeaponDict = Map<std::string, std::string>;
/// Creature row to how many of them come.
using EnemySpawnDict = Map<std::string, int>;

/// The cheats of a stage's enemies: single creatures sent at the squad or the camp, an attack-move, corpses kept away,
/// and a balance test that pits every wave against every weapon set at every level and logs a score.
class EnemyTest : public DebugTestButtonGroup {
  REFLECTED(EnemyTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Enemy"; }

  bool generateCorpse = false;
  bool attackPlayerCommand = true;
  bool attackMainCamp = false;
  List<CharWeaponDict> testWeaponSets;
  List<EnemySpawnDict> testEnemies;
  List<int> testCharLevels;
  float testEnemyQuantityMultiplier = 1;
  List<Handle<MapLocation>> enemySpawnLocations;
  Handle<MapLocation> currentSpawnLocation;
  int startingWave = 0;

  Vec3 spawnPosition();
  Handle<Unit> Spawn(const std::string& id);
  void SpawnWave(const EnemySpawnDict& wave);
  static void SetWeapons(const CharWeaponDict& set);
  static void ClearupEnemy();
  static int GetEnemyCount();
  void BalanceTestEnd();

 protected:
  void Init() override;

 private:
  void SpawnSingle(const std::string& id);
  void AttackMove();
  void StopTest();
  void OnEntityCreated(Entity& entity);
  Routine BalanceTest();

  /// The scenery that the balance test hides, to be shown again at its end.
  Handle<SceneObject> stuffs_;
};

}  // namespace tide
