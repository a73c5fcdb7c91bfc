/*
 * Spawns enemies for tests by hand and runs an automatic balance test that logs how the squad
 * fares against each wave. Both ways of spawning share one path: spawnPosition picks the place,
 * Spawn creates the unit, and the caller then gives the attack order. BalanceTest is a routine
 * that changes global state, such as the time scale and the game-over switch, then plays each
 * combination of wave, weapon set and level. BalanceTestEnd sets that state back, and StopTest has
 * to call it too, because a stopped routine does not reach its own last line.
 */
#include "game/debug/stage/enemy_test.h"

#include <limits>

#include "game/core/geometry/math_util.h"
#include "game/core/global_var.h"
#include "game/core/random_util.h"
#include "game/data/characters/character_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/persistence/character_save_data.h"
#include "game/stage/player_start_location.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/world/entity/hit_point.h"
#include "game/world/game_utils.h"
#include "game/world/map/map_location.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

// Passed as the durability of test weapons and to Revive, where an ordinary value could run out
// during a round.
constexpr float kLargest = std::numeric_limits<float>::max();

List<Handle<Entity>> EnemyUnits() {
  return EntityManager::Instance()->GetEntities({.entityType = EntityType::Unit, .team = GlobalVar::Team::EnemyTeam});
}

List<Handle<Unit>> LivingSurvivalCharacters() {
  return CharacterControlManager::Instance()->survivalCharacters.Where(
      [](const Handle<Unit>& unit) { return unit && !unit->isDead(); });
}

/// The weapon item of the set for a hero's first weapon type; empty when it has none.
std::string WeaponFor(const Unit& hero, const CharWeaponDict& set) {
  // A missing link anywhere between the unit and its config leads to an empty string rather than a
  // null access.
  const Ref<SurvivalActorProfile> profile = hero.survivalActor ? hero.survivalActor->actorProfile() : nullptr;
  const Ref<CharacterSaveData> character = profile ? profile->characterData() : nullptr;
  const Ref<CharacterConfig> config = character ? character->config() : nullptr;
  if (!config || config->weaponType.empty()) return {};
  // Only the first weapon type counts: a hero whose first type is not in the set gets nothing,
  // even if the set covers its second.
  const std::string* id = set.Find(config->weaponType[0]);
  return id ? *id : std::string();
}

Ref<CharacterSaveData> CharacterOf(const Unit& hero) {
  // Null when the unit has no survival actor or profile, so callers test the result.
  const Ref<SurvivalActorProfile> profile = hero.survivalActor ? hero.survivalActor->actorProfile() : nullptr;
  return profile ? profile->characterData() : nullptr;
}

}  // namespace

REFLECT(EnemyTest) {
  FIELD(generateCorpse);
  FIELD(attackPlayerCommand);
  FIELD(attackMainCamp);
  FIELD(testWeaponSets);
  FIELD(testEnemies);
  FIELD(testCharLevels);
  FIELD(testEnemyQuantityMultiplier);
  FIELD(enemySpawnLocations);
  FIELD(startingWave);
}

void EnemyTest::Init() {
  EntityManager::Instance()->EntityCreated.Add(this, [this](EntityManager&, const EntityEventArgs& args) {
    if (args.entity) OnEntityCreated(*args.entity);
  });
  // A fallback for a group with no locations set; a filled list is used as it is.
  if (enemySpawnLocations.empty())
    enemySpawnLocations.Add(MapLocationManager::Instance()->GetLocation("EnemySpawnLocation"));
  AddOnGUIButton({this, &EnemyTest::AttackMove}, "Attack\nMove");
  AddOnGUIButton({this, [this] { StartRoutine(BalanceTest()); }}, "Balance\nTest");
  AddOnGUIButton({this, &EnemyTest::StopTest}, "Stop\nTest");

  List<std::string> creatures = GameConfigManager::Instance()->entityConfig.GetIds().Where(
      [](const std::string& id) { return id.find("creature") != std::string::npos; });
  // Sorted by id so that the buttons do not depend on the order of the config.
  creatures.Sort([](const std::string& a, const std::string& b) { return a < b; });
  for (const std::string& id : creatures) AddOnGUIButton({this, [this, id] { SpawnSingle(id); }}, id);
}

// Tries the last chosen location, then the first listed one, then the first living survivor, and
// at the end a default position. The choice stays in currentSpawnLocation, so after a wave single
// spawns and AttackMove use the place its last unit was given.
Vec3 EnemyTest::spawnPosition() {
  if (!currentSpawnLocation) currentSpawnLocation = enemySpawnLocations.empty() ? nullptr : enemySpawnLocations[0];
  if (currentSpawnLocation) return currentSpawnLocation->object()->position();
  const List<Handle<Unit>> living = LivingSurvivalCharacters();
  return living.empty() ? Vec3() : living[0]->object()->position();
}

Handle<Unit> EnemyTest::Spawn(const std::string& id) {
  const Handle<SceneObject> object =
      EntityFactory::Default()->CreateEntityWithConfig(id, GlobalVar::Team::EnemyTeam, spawnPosition(), false);
  return object ? object->GetComponent<Unit>() : nullptr;
}

void EnemyTest::SpawnSingle(const std::string& id) {
  const Handle<Unit> unit = Spawn(id);
  if (!unit || !unit->commandReceiver) return;
  const Handle<EntityManager> entities = EntityManager::Instance();
  Handle<Entity> target;
  // Attacking a hero takes precedence when both flags are set. With neither set the target stays
  // empty and the unit gets no order.
  if (attackPlayerCommand) {
    const List<Handle<Entity>> living =
        entities->Heroes().Where([](const Handle<Entity>& hero) { return hero && !hero->isDead(); });
    target = RandomUtil::GetRandomElement(living);
  } else if (attackMainCamp) {
    // The car is the target only when there is no base station.
    target = entities->BaseStation() ? entities->BaseStation() : entities->MainCampCar();
  }
  if (target) unit->commandReceiver->IssueAttackFollowCommand(target);
}

void EnemyTest::AttackMove() {
  const Vec3 destination = spawnPosition();
  for (const Handle<Unit>& character : LivingSurvivalCharacters()) {
    if (character->commandReceiver) character->commandReceiver->IssueAttackMoveCommand(destination);
  }
}

void EnemyTest::StopTest() {
  // The routine is stopped before the cleanup, so it cannot spawn another wave afterwards.
  StopAllRoutines();
  BalanceTestEnd();
}

void EnemyTest::OnEntityCreated(Entity& entity) {
  // With generateCorpse off, a corpse is killed as soon as its creation is reported.
  if (!generateCorpse && entity.entityConfigId() == "corpse") entity.KillIt();
}

void EnemyTest::SpawnWave(const EnemySpawnDict& wave) {
  // Chosen once, so the whole wave goes for the same hero.
  const Handle<Entity> target = RandomUtil::GetRandomElement(EntityManager::Instance()->Heroes());
  for (const auto& [id, count] : wave) {
    // Rounded up: 3 enemies with a multiplier of 1.5 make 4.5, so 5 are spawned. A small positive
    // multiplier still leaves at least one of each listed kind whose count is above zero.
    const int total = CeilToInt(testEnemyQuantityMultiplier * static_cast<float>(count));
    for (int i = 0; i < total; ++i) {
      // Has to be set before Spawn, which reads it through spawnPosition. Drawing it for each unit
      // spreads the wave over the locations.
      currentSpawnLocation = RandomUtil::GetRandomElement(enemySpawnLocations);
      const Handle<Unit> unit = Spawn(id);
      if (!unit) continue;
      unit->entityData->willGenerateCorpse = false;
      if (target && unit->commandReceiver) unit->commandReceiver->IssueAttackFollowCommand(target);
    }
  }
}

void EnemyTest::SetWeapons(const CharWeaponDict& set) {
  // Walks a copy, so a change to the list of heroes while weapons are handed out does not disturb
  // the loop.
  for (const Handle<Entity>& entity : EntityManager::Instance()->Heroes().Copy()) {
    const Handle<Unit> hero = entity.As<Unit>();
    if (!hero || !hero->survivalActor || !hero->survivalActor->inventory) continue;
    const Ref<SurvivalWeaponData> weapon =
        SurvivalItemManager::Instance()->CreateItem<SurvivalWeaponData>(WeaponFor(*hero, set));
    // A hero for whom no item was made keeps what it holds.
    if (!weapon) continue;
    SurvivalActorInventory& inventory = *hero->survivalActor->inventory;
    // Makes room by dropping the first item, and only when the inventory cannot take one more of
    // this weapon.
    if (inventory.IsInventoryFull(weapon->itemConfigId, 1) && !inventory.GetItemData().empty())
      inventory.RemoveItem(inventory.GetItemData()[0]);
    weapon->SetDurability(kLargest);
    inventory.AddItem(weapon);
    hero->survivalActor->EquipWeapon(weapon, true, true);
  }
}

void EnemyTest::ClearupEnemy() { GameUtils::DebugKill(EnemyUnits()); }

int EnemyTest::GetEnemyCount() { return EnemyUnits().count(); }

// Serves both the normal end of the test and StopTest, so it also has to work when no test has
// run; stuffs_ is then empty and skipped. The time scale, pause and game-over switch get fixed
// values, not the ones found before the test.
void EnemyTest::BalanceTestEnd() {
  ClearupEnemy();
  Time::SetScale(1);
  if (stuffs_) stuffs_->SetActive(true);
  SurvivalTimeManager::Instance()->SetGameTimePaused(false);
  CharacterControlManager::Instance()->willGameOver = true;
}

Routine EnemyTest::BalanceTest() {
  co_await NextFrame();
  Time::SetScale(2);
  // Kept while it is still active: an inactive object can no longer be found by its name.
  stuffs_ = FindObject("Stuffs");
  if (stuffs_) stuffs_->SetActive(false);
  SurvivalTimeManager::Instance()->SetGameTimePaused(true);
  // Rounds may end with the whole squad dead, and the heroes are killed on purpose between rounds,
  // so neither may end the game.
  CharacterControlManager::Instance()->willGameOver = false;
  // Without a level the innermost loop would not run and no round would be played.
  if (testCharLevels.empty()) testCharLevels.Add(1);

  // Waves before startingWave are skipped. A value at or past the number of waves plays none and
  // goes straight to the cleanup.
  for (int i = startingWave; i < testEnemies.count(); ++i) {
    // The routine is suspended inside these loops, so they walk copies that a change to the lists
    // in the meantime cannot upset. Two sets and three levels make six rounds per wave.
    for (const CharWeaponDict& set : testWeaponSets.Copy()) {
      for (const int level : testCharLevels.Copy()) {
        const List<Handle<Unit>> squad = CharacterControlManager::Instance()->survivalCharacters.Copy();
        const List<Vec3> points =
            MathUtil::GetPointsInCircle(PlayerStartLocation::Instance()->object()->position(), 2, 4);
        for (int n = 0; n < squad.count(); ++n) {
          const Handle<Unit> character = squad[n];
          if (!character) continue;
          // Killed first and revived after the level is written, so each hero starts the round
          // anew at the level under test. The level is written into the character's own save data.
          character->KillIt();
          if (const Ref<CharacterSaveData> data = CharacterOf(*character)) data->level = level;
          character->Revive(kLargest);
          character->entityData->willGenerateCorpse = false;
          // With four points, heroes 0 to 3 are placed directly, hero 4 goes to point 0 and hero 5
          // to point 1. The path is stopped first so that an old order does not lead the hero away
          // from its new place.
          if (points.HasIndex(n)) {
            if (character->movementController) character->movementController->StopPath();
            character->object()->SetPosition(points[n]);
          } else if (!points.empty()) {
            // The circle has a point for four: the rest stand beside the points, from the first.
            character->Teleport(points[n % points.count()]);
          }
        }
        // Leftovers of the previous round must go before the new wave is spawned, as this kills
        // each enemy unit present.
        ClearupEnemy();
        SetWeapons(set);
        SpawnWave(testEnemies[i]);
        // The round lasts until one side has nobody left.
        co_await WaitUntil([] { return GetEnemyCount() == 0 || LivingSurvivalCharacters().empty(); });

        float score = 0;
        for (const Handle<Unit>& character : CharacterControlManager::Instance()->survivalCharacters) {
          // Each hero adds up to 25, so four at full health score 100, while two at full and one
          // at half health score 62.5.
          if (character && character->hitPoint()) score += 25 * character->hitPoint()->NormalizedValue();
        }
        std::string waveText;
        for (const auto& [id, count] : testEnemies[i]) waveText += fmt::format("{}({}) ", id, count);
        // The wave number is the index in testEnemies, counted from 0, so it can be used as
        // startingWave to begin there again.
        std::string entry = Format("Wave {0} {1} VS Lv.{2} Score: {3}\n", i, waveText, level, score);
        entry += Format("Alive:{0}\n", LivingSurvivalCharacters().count());
        for (const Handle<Unit>& character : CharacterControlManager::Instance()->survivalCharacters) {
          if (!character) continue;
          const Ref<CharacterSaveData> data = CharacterOf(*character);
          const Ref<CharacterConfig> config = data ? data->config() : nullptr;
          const float percent = character->hitPoint() ? character->hitPoint()->NormalizedValue() * 100 : 0;
          const std::string name = config ? LocalizationManager::Localize(config->displayName()) : character->id();
          // The weapon named is the one the set assigns to the hero, not one read from its
          // inventory.
          entry +=
              Format("{0} Lv.{1} {2}, {3:0.0}%\n", name, data ? data->level : 0, WeaponFor(*character, set), percent);
        }
        // Above zero when the squad fell before the wave did.
        entry += Format("Remain enemy count:{0}\n", GetEnemyCount());
        Log::Info(entry);
      }
    }
  }
  BalanceTestEnd();
}

}  // namespace tide
