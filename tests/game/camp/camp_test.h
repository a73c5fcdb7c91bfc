/*
 * Gives the camp tests short access to the managers and the camp stock, and helpers that find,
 * spawn or wait for entities by row id. The accessors fetch the current instance at each call, so
 * tests can go on using them after a resume.
 */
#pragma once

#include "game/data/game_config_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {

/// The game's own buildings and resources on the flat test stage.
class CampTest : public StageTest {
 protected:
  using StageTest::StageTest;

  static GameConfigManager& Tables() { return *GameConfigManager::Instance(); }
  static StageDataManager& Stage() { return *StageDataManager::Instance(); }
  static EntityManager& Registry() { return *EntityManager::Instance(); }
  static Handle<SurvivalMainCamp> Camp() { return SurvivalMainCamp::Instance(); }
  static float Stock(const std::string& itemId) { return Camp()->GetItemQuantity(itemId); }
  // Gives an empty handle when no entity of the row exists, so it can be used as a plain presence
  // test.
  static Handle<Entity> First(const std::string& rowId) { return EntitiesOfRow(rowId).ElementAtSafe(0); }
  static float HpOf(Handle<Entity> entity) { return entity->hitPoint()->value(); }

  Handle<Entity> SpawnBase() {
    const Handle<Entity> base = SpawnEntity("base_station1", {}, 0);
    RunFrames(2);
    return base;
  }
  Handle<Unit> SpawnHero(Vec3 position) { return SpawnEntity<Unit>("forager", position, 0); }
  // Returns false if the time runs out first, hence the nodiscard.
  [[nodiscard]] bool Appears(const std::string& rowId, double seconds) {
    return AdvanceUntil([&] { return static_cast<bool>(First(rowId)); }, seconds);
  }
};

}  // namespace tide
