/*
 * Runs units and bare agents over a navigation mesh and checks how paths are requested, which
 * areas a unit may enter and when it counts as arrived. Orders go through the command receiver or
 * straight to the movement controller, and the mesh is changed by cuts, by a tagged area and by
 * heroes that stand still. Changes to the mesh are given half a second before a test relies on
 * them.
 */
#include "engine/nav/nav_tag_shape.h"
#include "game/units/movement/survival_graph_update.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/units/movement/survival_rvo_controller.h"
#include "support/nav_scene.h"
#include "unit_test.h"

namespace tide {
namespace {

using MovementTest = UnitTest;

TEST_F(MovementTest, RequestsAreNumberedAndACancelledOneArrivesUnannounced) {
  SurvivalMovementController& controller = *SpawnUnit("test_dummy")->movementController;
  int completed = 0;
  const auto reached = MakeRef<List<int>>();
  controller.PathCompleted.Add(this, [&] { ++completed; });
  controller.TargetReached.Add(this,
                               [reached](const TargetReachedEventArgs& args) { reached->Add(args.pathRequestId); });

  controller.destination = {2, 0, 0};
  const int first = controller.TrySearchPath();
  // A request made right after another is refused with the invalid id, and it adds nothing to the
  // completed count checked below.
  EXPECT_EQ(controller.TrySearchPath(), SurvivalMovementController::INVALID_PATH_REQUEST_ID);
  Advance(2);
  controller.destination = {};
  EXPECT_GT(controller.TrySearchPath(), first);
  Advance(0.2);
  controller.Cancel();
  Advance(2);
  // Both accepted requests got their path, the second within the 0.2 seconds before the cancel.
  // Only the first is announced as reached.
  EXPECT_EQ(completed, 2);
  EXPECT_THAT(*reached, testing::ElementsAre(first));
  controller.ForceReachTarget();
  EXPECT_THAT(*reached, testing::ElementsAre(first, -1));
}

TEST_F(MovementTest, AStandingHeroIsAHoleInTheMeshAndAWalkingOneIsNot) {
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {}, 0);
  // A hero in a hole has no mesh under it, so the nearest mesh point lies more than 0.05 to its
  // side.
  const auto standsInAHole = [&] {
    return Distance(Navigation::FindNearest(PlaceOf(hero))->position.xz(), PlaceOf(hero).xz()) > 0.05f;
  };
  Advance(0.5);
  EXPECT_TRUE(standsInAHole());
  hero->commandReceiver->IssueMoveCommand({6, 0, 0});
  ASSERT_TRUE(Reaches(hero, "Move"));
  // Looked at on every frame, since a hole that opened for a single frame would already put the
  // walker off the mesh.
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    ASSERT_FALSE(standsInAHole());
  }
  ASSERT_TRUE(EndsCommand(hero));
  Advance(0.5);
  EXPECT_TRUE(standsInAHole());
}

TEST_F(MovementTest, OnlyEnemiesCrossAMarkedAreaEvenAfterARebuild) {
  const Handle<SceneObject> ford = SceneObject::Create("Ford");
  ford->AddComponent<NavTagShape>()->points = {{-50, 0, 3}, {50, 0, 3}, {50, 0, 5}, {-50, 0, 5}};
  ford->AddComponent<SurvivalGraphUpdate>();
  // The cut beside the strip makes the mesh rebuild there, and the strip, from z 3 to 5, must keep
  // its tag. The decoy then stops at the near edge while the dummy walks through to z 8.
  PlaceCut({3, 0, 1}, {1, 1});
  const Handle<Unit> decoy = SpawnUnit("test_decoy");
  const Handle<Unit> dummy = SpawnUnit("test_dummy");
  Advance(0.5);
  for (const Handle<Unit>& unit : {decoy, dummy}) unit->commandReceiver->IssueMoveCommand({0, 0, 8});
  ASSERT_TRUE(EndsCommand(decoy) && EndsCommand(dummy));
  EXPECT_LT(PlaceOf(decoy).z, 3.1f);
  EXPECT_NEAR(PlaceOf(dummy).z, 8, 0.2);

  ford->SetActive(false);
  PlaceCut({3, 0, 7}, {1, 1});
  Advance(0.5);
  // This point lies inside the former strip. With the area switched off, a rebuild must leave no
  // tag behind.
  EXPECT_EQ(Navigation::FindNearest({1, 0, 4})->tag, 0);
}

TEST_F(MovementTest, AnAgentLocksWhenStillOrAsGoodAsThere) {
  const auto agent = Spawn<SurvivalRVOController>();
  agent->lockWhenNotMoving = true;
  // Almost no speed locks the agent however far its target is. At speed 1 it locks 0.05 from the
  // target but not 0.2 from it.
  const std::tuple<float, float, bool> cases[] = {{0.0005f, 5, true}, {1, 0.05f, true}, {1, 0.2f, false}};
  for (const auto& [speed, distance, locked] : cases) {
    agent->SetTarget({distance, 0, 0}, speed, 3);
    EXPECT_EQ(agent->locked, locked) << speed << " " << distance;
  }
}

TEST_F(MovementTest, AFlyerCrossesAWallAndEndsItsMove) {
  // The wall is 100 wide, so walking around it is no way to arrive in time.
  PlaceCut({0, 0, 4}, {100, 2});
  const Handle<Unit> flyer = SpawnUnit("test_hoverer");
  flyer->commandReceiver->IssueMoveCommand({0, 0, 10});
  ASSERT_TRUE(EndsCommand(flyer));
  EXPECT_THAT(PlaceOf(flyer), IsNear({0, 0, 10}, flyer->movementController->endReachedDistance));
}

}  // namespace
}  // namespace tide
