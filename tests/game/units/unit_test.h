/*
 * Gives unit tests short ways to spawn, find and measure units and to wait for them. The waits
 * return as soon as their condition holds, so expecting false costs the whole time limit.
 */
#pragma once

#include "game/units/commands/command_receiver.h"
#include "game/world/entity/hit_point.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {

/// Real units with the shipped machines and trees, on the flat test stage.
class UnitTest : public StageTest {
 protected:
  Handle<Unit> SpawnUnit(const std::string& rowId, Vec3 position = {}) { return SpawnEntity<Unit>(rowId, position); }
  static Handle<Unit> FindUnit(const std::string& id) { return FindEntity(id).As<Unit>(); }
  // Height is dropped so that flyers and walkers compare by their place on the ground.
  static Vec3 PlaceOf(Handle<Entity> entity) { return entity->object()->position().WithY(0); }
  static float HpOf(Handle<Entity> entity) { return entity->hitPoint()->value(); }

  [[nodiscard]] bool Reaches(Handle<Entity> entity, const std::string& state, double seconds = 10) {
    return AdvanceUntil([&] { return entity->entityState() == state; }, seconds);
  }
  [[nodiscard]] bool EndsCommand(Handle<Unit> unit, double seconds = 20) {
    return AdvanceUntil([&] { return !unit->currentCommand(); }, seconds);
  }
};

}  // namespace tide
