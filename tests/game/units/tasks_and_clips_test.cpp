/*
 * Checks the tasks of behavior trees, the priority between a unit's states, and the clips that
 * state machine actions play. Each tree or machine is written as text and hung on a new object
 * under a spawned unit, so its tasks act on a real unit. Trees are ticked by hand, while machines
 * run as stage time advances. The clip tests that bring their own machine first disable the unit's
 * own one, which leaves the authored actions in charge of the model's clips.
 */
#include "engine/anim/clip_player.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/fsm/state_machine.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_consumption_behaviour.h"
#include "game/survival/clock/survival_upkeep.h"
#include "game/units/animation/animation_event_handler.h"
#include "game/units/animation/animation_state_handler.h"
#include "game/units/animation/fsm_play_animation.h"
#include "game/units/states/entity_fsm.h"
#include "game/units/states/fsm_action_type.h"
#include "game/units/states/unit_state_action.h"
#include "support/authoring.h"
#include "unit_test.h"

namespace tide {
namespace {

using BehaviorTaskTest = UnitTest;
using ClipTest = UnitTest;

// Reads through the handler and its current state without a check, so the entity needs both, and a
// clip must have been started before the call.
std::string ClipOf(Handle<Entity> entity) { return entity->animationStateHandler->currentAnimationState->name(); }

TEST_F(BehaviorTaskTest, TreesEndAsTheirTasksSay) {
  using enum TaskStatus;
  const Handle<Unit> unit = SpawnUnit("test_dummy");
  // Root task, number of ticks, and the status after the last of them. The count is exact: the
  // tree must still be running before each tick. DestinationReached with 2 therefore has to
  // survive its first tick and fail on the second, and ParallelRunAll needs 2 as well because it
  // contains that task.
  const std::tuple<const char*, int, TaskStatus> cases[] = {
      {"{IfElse: {conditionalTask: CanMove, do: ShouldRunAway}}", 1, Success},
      {"{IfElse: {conditionalTask: ShouldRunAway, do: CanMove}}", 1, Failure},
      {"{ParallelRunAll: [ShouldRunAway, DestinationReached]}", 2, Success},
      {"DestinationReached", 2, Failure},
      {"IsTargetChanged", 1, Failure},
      {"IsValidDestination", 1, Failure},
      {"{IsWithinRange: {range: -1}}", 1, Failure},
      {"{IsWithinRange: {range: 5}}", 1, Failure},
      {"{ValidateAction: {actionType: Deploy}}", 1, Failure},
      {"{Sequence: [FsmSendMove, FsmSendMove]}", 1, Success},
      {"{FsmSendEventCheckCanChange: {eventName: ToMove}}", 1, Failure},
  };
  for (const auto& [root, ticks, status] : cases) {
    // A fresh object and tree per case keep a finished run from leaking into the next one, though
    // the unit itself is shared, so effects on it do carry over.
    const auto tree = Author<BehaviorTree>(std::string("root: ") + root, SceneObject::Create("Tree", unit->object()));
    tree->EnableBehavior();
    for (int tick = 0; tick < ticks; ++tick) {
      // Asserted before the tick, so a tree that ends too early is caught here and not only by its
      // final status.
      EXPECT_TRUE(tree->isRunning()) << root;
      tree->Tick();
    }
    EXPECT_EQ(tree->executionStatus(), status) << root;
  }

  // Up to here the unit had no target set and both ranges failed, -1 included. With a target 9
  // away, 5 is too short and 12 is enough, while -1 now succeeds, so a negative range does not
  // limit the distance but still needs a target.
  unit->behaviourTarget->SetValue(unit->position() + Vec3{9, 0, 0});
  for (const auto& [root, status] :
       {std::pair("{IsWithinRange: {range: -1}}", Success), std::pair("{IsWithinRange: {range: 5}}", Failure),
        std::pair("{IsWithinRange: {range: 12}}", Success)}) {
    const auto tree = Author<BehaviorTree>(std::string("root: ") + root, SceneObject::Create("Tree", unit->object()));
    tree->EnableBehavior();
    tree->Tick();
    EXPECT_EQ(tree->executionStatus(), status) << root << " with a target 9 away";
  }
}

TEST_F(BehaviorTaskTest, StatesReplaceEachOtherByPriority) {
  const Handle<Unit> unit = SpawnUnit("test_brute");
  // State the unit is in, event sent, and whether it is accepted. Attack refuses ToIdle but yields
  // to ToStun, Stun refuses ToPushback but yields to ToDeath, and Move refuses ToMove, its own
  // state.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"Attack", "ToIdle", false},   {"Attack", "ToAttackIdle", false}, {"Attack", "ToStun", true},
      {"Stun", "ToPushback", false}, {"Move", "ToMove", false},         {"Idle", "ToCollect", false},
      {"Stun", "ToDeath", true},
  };
  for (const auto& [state, event, accepted] : cases) {
    // Sets the state directly instead of by an event, so the starting point does not depend on
    // whether the previous case was accepted.
    unit->entityStateFsm()->SetState(state);
    EXPECT_EQ(unit->FsmSendEvent(event), accepted) << state << " " << event;
  }
}

TEST_F(BehaviorTaskTest, TasksAskForTheStateThatTheirVariableNamesAtEachRun) {
  const Handle<Unit> unit = SpawnUnit("test_brute");
  // The same task, run again after its variable has changed, asks for the state the variable names now.
  const std::pair<std::string, bool> tasks[] = {
      {"variables: {Asked: " + std::to_string(static_cast<int>(FsmActionType::Idle)) +
           "}, root: {FsmSendActionEvent: {actionType: <Asked>}}",
       true},
      {"variables: {Asked: ToIdle}, root: {FsmSendEvent: {eventName: <Asked>}}", false},
  };
  // The flag tells which form the variable takes: the action type as a number, or the event's name
  // as text.
  for (const auto& [tree, enumerated] : tasks) {
    // Starting from Idle makes the first request, Move, a visible change for both trees.
    unit->entityStateFsm()->SetState(EntityFsmStateName::Idle);
    // Without the restart the tree would be done after its first tick, and the later ticks could
    // not show whether the variable is read again.
    const auto runner =
        Author<BehaviorTree>("{restartWhenComplete: true, " + tree + "}", SceneObject::Create("Tree", unit->object()));
    runner->EnableBehavior();
    // Neighbouring entries differ, so a task that kept the value of its first run would leave the
    // unit in Move on the second tick and fail there.
    for (const FsmActionType kind : {FsmActionType::Move, FsmActionType::Idle, FsmActionType::Move}) {
      const std::string state = GetName(kind);
      // For Move this stores either the number of the enumerator or the text "ToMove"; both must
      // lead to the state named "Move".
      runner->SetVariable("Asked", enumerated ? SharedValue(static_cast<int>(kind)) : SharedValue("To" + state));
      runner->Tick();
      EXPECT_EQ(unit->entityState(), state) << tree;
    }
  }
}

// Changes upkeep and cold and reads the clip straight after each call with no time passing
// between, so the change itself has to switch the clip. A later update would come too late for
// these checks.
TEST_F(ClipTest, AnIdleHeroShowsColdAndHungerAtOnce) {
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {}, 0);
  SurvivalUpkeep::Instance()->SetUpkeepValue(100);
  // A short walk that is waited for brings the hero into idle by the ordinary route, with upkeep
  // still full.
  hero->commandReceiver->IssueMoveCommand({1, 0, 0});
  ASSERT_TRUE(EndsCommand(hero));
  SurvivalUpkeep::Instance()->SetUpkeepValue(0);
  EXPECT_THAT(ClipOf(hero), testing::StartsWith("idle_hungry"));
  SurvivalUpkeep::Instance()->SetUpkeepValue(100);
  // Three plain idle clips are accepted, since the test does not fix which of them is picked.
  EXPECT_THAT(ClipOf(hero), testing::AnyOf("idle", "idle1", "idle2"));
  hero->survivalActor->consumption->SetCold(true);
  EXPECT_EQ(ClipOf(hero), "idle_cold");

  hero->commandReceiver->IssueMoveCommand({9, 0, 0});
  ASSERT_TRUE(Reaches(hero, "Move"));
  // Cold ends while the hero walks. The switch must not put an idle clip over the walk.
  hero->survivalActor->consumption->SetCold(false);
  EXPECT_EQ(ClipOf(hero), "walk");
}

// The clip does not loop, so it ends by itself and sends Roared, which leads to Frozen. It is
// still playing after 1 second and over by 1.5, so both checks depend on the length of "cast".
TEST_F(ClipTest, AClipReportsItsEndAndAFreezeHoldsUntilTheStateIsLeft) {
  const Handle<Unit> unit = SpawnUnit("test_dummy");
  const auto machine = Author<StateMachine>(R"(
    states:
      Roar:
        actions: {FsmPlayAnimation: {animName: cast, loop: false, stopWhenOtherActionFinish: false, finishEvent: Roared}}
        on: {Roared: Frozen}
      Frozen: {actions: {FsmFreezeAnimation: {}}}
      Thawed: {}
  )",
                                            SceneObject::Create("Machine", unit->object()));
  unit->entityStateFsm()->SetEnabled(false);
  Advance(1);
  EXPECT_EQ(machine->activeStateName(), "Roar");
  Advance(0.5);
  EXPECT_EQ(machine->activeStateName(), "Frozen");
  // The clip that was played is "cast", yet "walk" is checked: the freeze has to reach clips other
  // than the one just shown.
  EXPECT_EQ(unit->modelAnimation->GetState("walk")->speed, 0);
  // No frame runs between this call and the next check, so leaving the state must restore the
  // speed within the call itself.
  machine->SetState("Thawed");
  EXPECT_EQ(unit->modelAnimation->GetState("walk")->speed, 1);
}

/// Runs until it is finished by hand.
class HeldOpen : public StateAction {
  REFLECTED(HeldOpen, StateAction)
};
REFLECT(HeldOpen) {}

/// Never finishes, and only accompanies the others.
class Escort : public StateAction, public IFsmStateActionStopWhenAllActionFinish {
  REFLECTED(Escort, StateAction)

 public:
  // Stands in for finishing: the action never calls Finish, but whoever waits for the other
  // actions may count it as done.
  bool ConsiderAsFinished() const override { return true; }
};
REFLECT(Escort) {}

// The looping clip has no end of its own, so Done can only come from the other actions. After 2
// seconds HeldOpen still blocks it. Once that is finished the state changes although Escort never
// finishes, which shows that Escort is not waited for.
TEST_F(ClipTest, AClipThatEndsWithItsStateEndsOnceTheOtherActionsHaveFinishedOrOnlyAccompanyIt) {
  const Handle<Unit> unit = SpawnUnit("test_dummy");
  const auto machine = Author<StateMachine>(R"(
    states:
      Walk:
        actions:
          FsmPlayAnimation: {animName: walk, loop: true, stopWhenOtherActionFinish: true, finishEvent: Done}
          Escort: {}
          HeldOpen: {}
        on: {Done: After}
      After: {}
  )",
                                            SceneObject::Create("Machine", unit->object()));
  unit->entityStateFsm()->SetEnabled(false);
  Advance(2);
  EXPECT_EQ(machine->activeStateName(), "Walk");
  // Index 2 is HeldOpen by its place in the text above; reordering the actions there would finish
  // a different one.
  machine->states()[0].actions[2]->Finish();
  RunFrames(2);
  EXPECT_EQ(machine->activeStateName(), "After");
}

TEST_F(ClipTest, EachEntryPlaysTheClipNamedThenOnTheModelThatTheEntityHasThen) {
  const Handle<Unit> unit = SpawnUnit("test_dummy");
  const auto machine = Author<StateMachine>(R"(
    states:
      Play: {actions: {FsmPlayAnimation: {animName: walk}}}
      Rest: {}
  )",
                                            SceneObject::Create("Machine", unit->object()));
  unit->entityStateFsm()->SetEnabled(false);
  RunFrames(1);
  // The same action instance is kept and renamed between entries, so anything it remembered from
  // an earlier entry would show up as the wrong clip.
  const auto play = machine->states()[0].actions[0].As<FsmPlayAnimation>();
  const auto enter = [&](const std::string& clip, const Handle<ClipPlayer>& clips) {
    play->animName = clip;
    // Passing through Rest makes the next call a true entry into Play, since the machine may
    // already be in Play.
    machine->SetState("Rest");
    machine->SetState("Play");
    const Ref<AnimationState> shown = unit->animationStateHandler->currentAnimationState;
    // Compares the state itself and not its name, because two players can each have a "walk". Only
    // the state owned by the given player passes.
    EXPECT_EQ(shown, clips->GetState(clip)) << clip;
    EXPECT_TRUE(shown && shown->enabled()) << clip;
  };
  const Handle<ClipPlayer> own = unit->modelAnimation;
  enter("walk", own);
  enter("cast", own);
  // Going back to a clip that was played before must work as well as changing to a new one.
  enter("walk", own);
  // A second model with its own player stands in for a unit that changes its look. A state
  // remembered from the first player would fail here, and one remembered from the second would
  // fail after the switch back.
  const Handle<SceneObject> other = Instantiate(Assets::LoadTemplate("units/beast")->Find("Model"));
  unit->modelAnimation = other->GetComponent<ClipPlayer>();
  enter("walk", unit->modelAnimation);
  unit->modelAnimation = own;
  enter("walk", own);
}

TEST_F(ClipTest, AUnitThatAsksForItsClipAnewHasItStartedOverOnceInTheNextFrame) {
  const Handle<Unit> unit = SpawnUnit("test_dummy");
  Author<StateMachine>(
      "states: {Play: {actions: {FsmPlayAnimation: {animName: walk, stopWhenOtherActionFinish: false}}}}",
      SceneObject::Create("Machine", unit->object()));
  unit->entityStateFsm()->SetEnabled(false);
  RunFrames(1);
  const Ref<AnimationState> walk = unit->modelAnimation->GetState("walk");
  // Waits until the clip is past its half so that a restart is unmistakable: the time then has to
  // drop below a quarter within one frame.
  ASSERT_TRUE(AdvanceUntil([&] { return walk->time > walk->length() / 2; }, 5));
  unit->shouldUpdateAnimation = true;
  RunFrames(1);
  EXPECT_FALSE(unit->shouldUpdateAnimation);
  const float restarted = walk->time;
  EXPECT_LT(restarted, walk->length() / 4);
  // The time must grow again over these frames. If the request were still honoured, each frame
  // would throw the clip back to its start.
  RunFrames(3);
  EXPECT_GT(walk->time, restarted);
}

TEST_F(ClipTest, AnAddedEventBeyondTheEndFiresAtTheEnd) {
  const Handle<SceneObject> model = Instantiate(Assets::LoadTemplate("units/beast")->Find("Model"));
  // The first event lies at 99, far past the end of "cast", and must be heard when the clip ends,
  // not dropped. The second belongs to a clip that is not played, so its name must not appear.
  const auto handler = Author<AnimationEventHandler>(
      "events: [{clipName: cast, time: 99, functionName: Late}, {clipName: none, functionName: Never}]", model);
  List<std::string> heard;
  handler->onAnimationEventTrigger = {this, [&](const std::string& name) { heard.Add(name); }};
  model->GetComponent<ClipPlayer>()->Play("cast");
  Advance(1);
  EXPECT_TRUE(heard.empty());
  Advance(0.5);
  EXPECT_THAT(heard, testing::ElementsAre("Late"));
}

}  // namespace
}  // namespace tide
