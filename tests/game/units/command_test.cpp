/*
 * Drives single units through the command system and checks how commands start, replace one
 * another, get refused, survive a save and end. A command issued on a CommandReceiver becomes the
 * unit's current command, the unit's state machine carries it out as time advances, and a finish
 * reason is left on the command object. Tests that need that reason, or need to know that a
 * command was left alone, hold a reference to it. Units are found again by id after a resume.
 */
#include "engine/anim/clip_player.h"
#include "game/units/movement/survival_movement_controller.h"
#include "support/nav_scene.h"
#include "unit_test.h"

namespace tide {
namespace {

using CommandTest = UnitTest;

/// Only here to be precise: a real one needs the car.
class PreciseMove : public MoveCommandArgs {
 public:
  // While such a command runs, the movement controller's endReachedDistance is expected to be 0.
  bool IsPrecise() const override { return true; }
};

TEST_F(CommandTest, MoveWalksRoundAnObstacleAndEndsIdleOnThePoint) {
  // The cut lies across the straight way to the target, so arriving proves that a path round it
  // was found.
  PlaceCut({0, 0, 4}, {8, 2});
  const Handle<Unit> guard = SpawnUnit("test_guard");
  guard->commandReceiver->IssueMoveCommand({0, 0, 9});
  ASSERT_TRUE(Reaches(guard, "Move"));
  EXPECT_TRUE(guard->modelAnimation->IsPlaying("walk"));
  ASSERT_TRUE(EndsCommand(guard));
  EXPECT_THAT(PlaceOf(guard), IsNear({0, 0, 9}, 0.2f));
  EXPECT_EQ(guard->entityState(), "Idle");
  // A target position that is not finite stands for having no target.
  EXPECT_FALSE(guard->commandTargetPosition().isFinite());
}

TEST_F(CommandTest, ANewCommandFinishesTheOldOneFirstAndIsClampedToTheMesh) {
  const Handle<CommandReceiver> receiver = SpawnUnit("test_guard")->commandReceiver;
  List<std::string> heard;
  receiver->CommandIssued.Add(this, [&] { heard.Add("issued"); });
  receiver->CommandFinished.Add(
      this, [&](const UnitCommandEventArgs& args) { heard.Add(GetName(args.command->finishReason)); });
  receiver->IssueMoveCommand({5, 0, 0});
  Advance(0.5);
  receiver->IssueMoveCommand({500, 0, 0});
  // The finish of the old command is heard before the issue of the new one, so listeners never see
  // two commands open at once.
  EXPECT_THAT(heard, testing::ElementsAre("issued", "NewCommandIssued", "issued"));
  // The point at x = 500 lies far off the mesh, and the stored target is pulled back to its edge
  // near 40.
  EXPECT_NEAR(receiver->currentCommandTargetPosition.x, 40, 1);
  // The second move is still running and the handler writes to a local list, so it has to go
  // before the list does.
  receiver->CommandFinished.Clear();
}

TEST_F(CommandTest, RefusedAndInstantCommandsLeaveTheCurrentOneAlone) {
  const Handle<Unit> guard = SpawnUnit("test_guard");
  CommandReceiver& receiver = *guard->commandReceiver;
  receiver.IssueMoveCommand({30, 0, 0});
  const Ref<UnitCommandArgs> walk = guard->currentCommand();
  Advance(0.5);

  for (UnitCommandType kind :
       {UnitCommandType::ReturnToBase, UnitCommandType::CampfireRefill, UnitCommandType::ShowFacilityPopup}) {
    // The arguments carry nothing but the type. Two of the kinds are still accepted and the popup
    // is refused, yet none of them may displace the walk.
    const auto bare = MakeRef<UnitInstantCommandArgs>();
    bare->commandType = kind;
    EXPECT_EQ(receiver.IssueCommand(bare), kind != UnitCommandType::ShowFacilityPopup) << GetName(kind);
  }
  EXPECT_FALSE(receiver.IssueTransformToCarCommand());
  EXPECT_FALSE(receiver.IssueTransformToBaseCommand({}));
  receiver.IssueAttackFollowCommand(SpawnUnit("test_decoy", {0, 0, 9}));
  ExpectError("Unit test_guard cannot attack target test_decoy");
  // The walk was issued half a second ago, so a two-second interval turns away both orders that
  // follow, even the self-destruct. After two more seconds the same self-destruct gets through.
  receiver.commandReceiveInterval = 2;
  receiver.IssueMoveCommand({});
  receiver.IssueSelfDestructCommand();
  EXPECT_EQ(guard->currentCommand(), walk);

  Advance(2);
  receiver.IssueSelfDestructCommand();
  EXPECT_TRUE(guard->isDead());
}

TEST_F(CommandTest, TheCurrentCommandIsSavedWithItsClassAndNumbers) {
  const Handle<Unit> guard = SpawnUnit("test_guard");
  const auto saved = [&] {
    // The component data has to be extracted first, or the JSON would not show the command as it
    // is at this moment.
    guard->ExtractComponentData();
    return Json::Parse(ToJson(guard->unitData))["commandArgs"];
  };
  EXPECT_TRUE(saved().isNull());
  guard->commandReceiver->IssueMoveCommand({5, 0, 2});
  const Json command = saved();
  List<std::string> names;
  for (const Json::Member& member : command.members()) names.Add(member.key);
  // Only the place of the type entry is fixed; the other keys may come in any order.
  EXPECT_EQ(names.front(), "$type");
  EXPECT_THAT(names, testing::UnorderedElementsAre("$type", "commandType", "finishReason", "destination"));
  EXPECT_EQ(command["$type"].AsText(), "MoveCommandArgs, Tidecamp");
  // The numbers are what a save holds, so renumbering the enum would make existing saves load as a
  // different command.
  EXPECT_EQ(command["commandType"].AsInt(), 6);
  EXPECT_EQ(command["finishReason"].AsInt(), 0);
  EXPECT_EQ(command["destination"]["x"].AsFloat(), 5);
}

TEST_F(CommandTest, AStunRefusesCommandsAndTheResentOneGoesOn) {
  const Handle<Unit> guard = SpawnUnit("test_guard");
  guard->commandReceiver->IssueMoveCommand({8, 0, 0});
  ASSERT_TRUE(Reaches(guard, "Move"));
  ASSERT_TRUE(guard->FsmSendEvent("ToStun"));
  const Vec3 stunnedAt = PlaceOf(guard);
  // This order is dropped, not queued: after the stun the guard goes to x = 8 and not to -8.
  guard->commandReceiver->IssueMoveCommand({-8, 0, 0});
  Advance(2);
  EXPECT_EQ(PlaceOf(guard), stunnedAt);

  guard->FsmSendEventDirectly("StunFinish");
  // The stun left the first move as the current command, and resending sets it going again.
  guard->commandReceiver->ResendCommand();
  ASSERT_TRUE(EndsCommand(guard));
  EXPECT_THAT(PlaceOf(guard), IsNear({8, 0, 0}, 0.2f));
}

TEST_F(CommandTest, APreciseCommandStaysPreciseWhenResentAndRestoresTheDistance) {
  const Handle<Unit> guard = SpawnUnit("test_guard");
  const float usual = guard->movementController->endReachedDistance;
  const auto command = MakeRef<PreciseMove>();
  command->commandType = UnitCommandType::Move;
  command->destination = {3, 0, 3};
  guard->commandReceiver->IssueCommand(command);
  // Resending while the distance is already 0 must not record that 0 as the usual value, or the
  // last check would fail.
  guard->commandReceiver->ResendCommand();
  EXPECT_EQ(guard->movementController->endReachedDistance, 0);
  ASSERT_TRUE(EndsCommand(guard));
  EXPECT_THAT(PlaceOf(guard), IsNear({3, 0, 3}, 0.01f));
  EXPECT_EQ(guard->movementController->endReachedDistance, usual);
}

TEST_F(CommandTest, AnAttackChasesItsTargetAndOutlastsASave) {
  Handle<Unit> guard = SpawnUnit("test_guard");
  const Handle<Unit> dummy = SpawnUnit("test_dummy", {10, 0, 0});
  const std::string guardId = guard->id(), dummyId = dummy->id();
  guard->commandReceiver->IssueAttackFollowCommand(dummy);
  // The target walks off after the attack is ordered, so the guard has to follow it and ends near
  // (10, 0, 20), not where the dummy stood at first.
  dummy->commandReceiver->IssueMoveCommand({10, 0, 20});
  Advance(1);
  SaveAndResume();

  guard = FindUnit(guardId);
  EXPECT_EQ(guard->commandTargetEntity(), FindEntity(dummyId));
  ASSERT_TRUE(EndsCommand(guard, 30));
  EXPECT_FALSE(FindEntity(dummyId));
  EXPECT_THAT(PlaceOf(guard), IsNear({10, 0, 20}, 3));
}

TEST_F(CommandTest, AttackMoveFightsOnTheWayAndThenArrives) {
  const Handle<Unit> guard = SpawnUnit("test_guard");
  // The dummy stands 3 units to the side of the straight line to the destination, close enough to
  // be fought in passing.
  const std::string dummyId = SpawnUnit("test_dummy", {10, 0, 3})->id();
  guard->commandReceiver->IssueAttackMoveCommand({22, 0, 0});
  ASSERT_TRUE(EndsCommand(guard, 30));
  EXPECT_FALSE(FindEntity(dummyId));
  EXPECT_THAT(PlaceOf(guard), IsNear({22, 0, 0}, 0.3f));
}

TEST_F(CommandTest, AttackNearestEndsWhenNothingIsLeft) {
  const Handle<Unit> guard = SpawnUnit("test_guard");
  SpawnUnit("test_dummy", {3, 0, 0});
  Advance(0.3);
  // No target is given; the command finds its own and ends when none remains.
  const auto command = MakeRef<UnitCommandArgs>();
  command->commandType = UnitCommandType::AttackNearest;
  ASSERT_TRUE(guard->commandReceiver->IssueCommand(command));
  ASSERT_TRUE(EndsCommand(guard));
  EXPECT_TRUE(EntitiesOfRow("test_dummy").empty());
}

TEST_F(CommandTest, PlayAnimEndsWithItsClipUnlessItLoops) {
  const Handle<Unit> guard = SpawnUnit("test_guard");
  guard->commandReceiver->IssuePlayAnimCommand("cast", true);
  EXPECT_FALSE(EndsCommand(guard, 3));
  EXPECT_TRUE(guard->modelAnimation->IsPlaying("cast"));
  guard->commandReceiver->IssuePlayAnimCommand("cast", false);
  // The clip is still playing after 0.9 seconds and over within one more, so the command must last
  // as long as the clip and end without further orders.
  EXPECT_FALSE(EndsCommand(guard, 0.9));
  EXPECT_TRUE(EndsCommand(guard, 1));
}

TEST_F(CommandTest, ACommandThatCannotBeCarriedOutEnds) {
  // Four cuts form a closed ring around (0, 0, 10), so the dummy inside can be neither reached nor
  // left behind by walking out.
  for (const Vec3 side : {Vec3(3, 0, 0), Vec3(-3, 0, 0)}) PlaceCut(Vec3(0, 0, 10) + side, {1, 7});
  for (const Vec3 side : {Vec3(0, 0, 3), Vec3(0, 0, -3)}) PlaceCut(Vec3(0, 0, 10) + side, {7, 1});
  const Handle<Unit> guard = SpawnUnit("test_guard");
  const Handle<Unit> walledIn = SpawnUnit("test_dummy", {0, 0, 10});
  Advance(0.5);
  guard->commandReceiver->IssueAttackCommand(walledIn);
  EXPECT_TRUE(EndsCommand(guard));
  guard->commandReceiver->IssueMoveCommand({0, 0, 10});
  EXPECT_TRUE(EndsCommand(guard));
  // The attack-move passes the ring on its way to z = 25 and must not get caught on the enemy
  // inside, whose health stays at 100.
  guard->commandReceiver->IssueAttackMoveCommand({0, 0, 25});
  EXPECT_TRUE(EndsCommand(guard, 30));
  EXPECT_THAT(PlaceOf(guard), IsNear({0, 0, 25}, 0.3f));
  EXPECT_EQ(HpOf(walledIn), 100);

  const Handle<Unit> tower = SpawnUnit("test_tower", {-20, 0, 0});
  // The tower can carry out neither the move nor the attack on a distant target, so both must end
  // within a second instead of staying current.
  tower->commandReceiver->IssueMoveCommand({});
  EXPECT_TRUE(EndsCommand(tower, 1));
  tower->commandReceiver->IssueAttackCommand(walledIn);
  EXPECT_TRUE(EndsCommand(tower, 1));
}

TEST_F(CommandTest, AUnitThatMakesNoProgressGivesUpAsStuck) {
  const Handle<Unit> guard = SpawnUnit("test_guard");
  guard->commandReceiver->IssueMoveCommand({20, 0, 0});
  const Ref<UnitCommandArgs> command = guard->currentCommand();
  const double start = Time::now();
  ASSERT_TRUE(AdvanceUntil([&] {
    // Putting the guard back at the start on every check undoes its steps, so it keeps walking
    // without getting nearer.
    guard->object()->SetPosition({});
    return !guard->currentCommand();
  }));
  EXPECT_EQ(command->finishReason, UnitCommandFinishReason::Stuck);
  // Giving up takes more than five seconds, so a short hold-up does not end a move.
  EXPECT_GT(Time::now() - start, 5);
}

}  // namespace
}  // namespace tide
