/*
 * Follows a crafting order from the queue to the product. OrderAxe queues the recipe with the camp
 * as its storage, then PutToWork sends a unit and waits until the workbench lists it as a worker.
 * The order comes first because a hero refuses to craft at an empty queue.
 */
#include "actor_test.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/crafting_config.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/units/commands/command_receiver.h"

namespace tide {
namespace {

class FacilityWorkTest : public ActorTest {
 protected:
  // Spawning the station also provides the workbench that workbench() looks up. The 3 wood are
  // used up by a single axe.
  FacilityWorkTest() {
    SpawnEntity("base_station1", {0, 0, -8}, 0);
    camp().AddItemCollection({{"wood", 3}, {"stone", 1}});
  }

  static Handle<SurvivalProductionFacility> workbench() {
    return EntitiesOfRow("crafting_facility1").front()->GetComponent<SurvivalProductionFacility>();
  }
  static bool OrderAxe() {
    return workbench()->AddRecipeToQueue(GameConfigManager::Instance()->craftingConfig["craft_axe"], &camp());
  }
  // Returns false if the unit has not joined the workers before the wait runs out. The unit needs
  // a survivalActor, since that is what the list holds.
  [[nodiscard]] bool PutToWork(Handle<Unit> unit) {
    const Ref<InteractWithFacilityCommandArgs> command = MakeRef<InteractWithFacilityCommandArgs>();
    command->commandType = UnitCommandType::InteractWithFacility;
    command->target = workbench()->entity();
    unit->commandReceiver->IssueCommand(command);
    return AdvanceUntil([&] { return workbench()->workerList().Contains(unit->survivalActor); });
  }
};

TEST_F(FacilityWorkTest, AHeroIsAWorkerExactlyWhileItsRoutineLasts) {
  EXPECT_FALSE(hero()->CraftRoutine(workbench())) << "Nothing is queued";
  ASSERT_TRUE(OrderAxe());
  ASSERT_TRUE(PutToWork(hero()));
  EXPECT_EQ(hero()->CurrentRoutine(), Unit::RoutineType::Craft);
  hero()->commandReceiver->IssueMoveCommand({9, 0, 9});
  // No time passes after the move order, so the hero must leave the list as soon as its routine is
  // interrupted.
  EXPECT_TRUE(workbench()->workerList().empty());
}

TEST_F(FacilityWorkTest, WorkGoesOnAfterAResumeAndYieldsOneProduct) {
  ASSERT_TRUE(OrderAxe());
  ASSERT_TRUE(PutToWork(hero()));
  Advance(2);
  SaveAndResume();
  ASSERT_TRUE(AdvanceUntil([&] { return workbench()->productionQueue().empty(); }));
  Advance(1);
  EXPECT_EQ(camp().GetItemQuantity("axe") + inventory().GetItemQuantity("axe"), 1);
  EXPECT_EQ(camp().GetItemQuantity("wood"), 0);
  EXPECT_FALSE(hero()->currentCommand());
}

TEST_F(FacilityWorkTest, WhoeverComesLastTakesTheWorkOver) {
  const Handle<Unit> relief = SpawnEntity<Unit>("cook", {2, 0, 0}, 0);
  ASSERT_TRUE(OrderAxe());
  ASSERT_TRUE(PutToWork(hero()));
  ASSERT_TRUE(PutToWork(relief));
  // PutToWork saw the relief in the list, so the one worker left is the relief.
  EXPECT_EQ(workbench()->workerList().count(), 1);
  EXPECT_FALSE(hero()->currentCommand());
}

}  // namespace
}  // namespace tide
