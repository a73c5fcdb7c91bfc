/*
 * Spawns units on a test stage and checks what they can reach, which commands they accept, what
 * they report about their routine and what their bubbles show. The first two tests ask a unit
 * directly, with a table of targets or commands. The others let game time pass between an order
 * and its check, because routines and bubbles change as the stage advances. Events and scene
 * objects are captured before the step that should change them.
 */
#include "game/world/units/unit.h"

#include "engine/ui/graphics/image.h"
#include "game/core/timing/interval_action.h"
#include "game/data/game_massage_manager.h"
#include "game/survival/resources/survival_resource.h"
#include "game/ui/framework/bubbles/ui_bubble.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/commands/unit_command_args.h"
#include "game/world/units/player_char.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using UnitTest = StageTest;

TEST_F(UnitTest, ARangeIsMeasuredOnTheGroundBetweenTheBounds) {
  // Walkers stand on capsules of radius 0.4: bounds 0.8 apart count for nothing.
  const Handle<Unit> unit = SpawnEntity<Unit>("test_fighter");
  const Handle<Entity> touching = SpawnEntity("test_fighter", {0.5f, 0, 0});
  // The centres are 3 apart and each capsule takes 0.4 of that, which leaves 2.2 between the
  // bounds: a range of 2.25 reaches, 2.15 does not. A bare point is measured from the unit's
  // centre instead, so the one at x 3 needs a range of 3, whatever its height.
  const Handle<Entity> apart = SpawnEntity("test_fighter", {0, 0, 3});
  const Handle<Entity> dead = SpawnEntity("test_fighter", {1, 0, 0});
  // The target is made while the entity lives and has to be refused once it is dead, even with a
  // range of 99.
  const ActionTarget deadTarget(dead);
  dead->KillIt();
  const struct {
    const char* name;
    ActionTarget target;
    float range;
    bool inRange;
  } cases[] = {
      {"touching", ActionTarget(touching), 0, true},
      {"apart", ActionTarget(apart), 2.25f, true},
      {"apart", ActionTarget(apart), 2.15f, false},
      {"high point", ActionTarget(Vec3{3, 9, 0}), 3.05f, true},
      {"high point", ActionTarget(Vec3{3, 9, 0}), 2.95f, false},
      {"dead", deadTarget, 99, false},
      {"nothing", ActionTarget(Handle<Entity>()), 99, false},
  };
  for (const auto& [name, target, range, inRange] : cases) {
    EXPECT_EQ(unit->IsTargetWithinRange(target, range), inRange) << name << " at " << range;
  }
}

TEST_F(UnitTest, SurvivalCommandsNeedAnActorAndTheSkillsThatTheTargetAsksFor) {
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {}, 0);
  const Handle<Unit> fighter = SpawnEntity<Unit>("test_fighter", {}, 0);
  // Takes arguments of a derived type and hands them back as the base type, so that facility and
  // collect commands fit in one table.
  const auto aimedAt = []<class T>(Ref<T> args, UnitCommandType type, Handle<Entity> target) -> Ref<UnitCommandArgs> {
    args->commandType = type;
    args->target = target;
    return args;
  };
  const auto interact = [&](const char* row, float x) {
    return aimedAt(MakeRef<InteractWithFacilityCommandArgs>(), UnitCommandType::InteractWithFacility,
                   SpawnEntity(row, {x, 0, 10}, 0));
  };
  const Ref<UnitCommandArgs> camp = interact("main_camp", 0), banner = interact("transformation_facility", 8),
                             fire = interact("campfire", -8);
  const Ref<UnitCommandArgs> collect =
      aimedAt(MakeRef<CollectCommandArgs>(), UnitCommandType::Collect, SpawnEntity("test_timber", {0, 0, -8}));
  // The forager is refused by the banner alone, so being an actor is not enough there. The fighter
  // is refused even where the forager is welcome.
  const struct {
    Handle<Unit> unit;
    Ref<UnitCommandArgs> args;
    bool accepted;
  } cases[] = {{hero, camp, true},    {hero, banner, false},  {hero, fire, true},
               {hero, collect, true}, {fighter, camp, false}, {fighter, collect, false}};
  for (const auto& [unit, args, accepted] : cases) {
    EXPECT_EQ(unit->CanReceiveCommand(args), accepted) << unit->entityConfigId() << " " << ToJson(args);
  }
}

TEST_F(UnitTest, AUnitWithoutACommandMachineIsCreatedWithoutAnError) {
  const Handle<Unit> post = SpawnEntity<Unit>("test_post", {}, 0);
  // Frames pass before the check, so that a unit which is created but does not last would fail
  // too.
  RunFrames();
  EXPECT_TRUE(post && post->object()->activeInHierarchy());
  EXPECT_FALSE(post->hasCommandFsm());
}

TEST_F(UnitTest, ARoutineSaysWhatTheUnitIsDoing) {
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {}, 0);
  List<Unit::RoutineType> types;
  List<Handle<Entity>> targets;
  hero->UnitRoutineChanged.Add(this, [&](const Unit::UnitRoutineEventArgs& args) {
    types.Add(args.type);
    targets.Add(args.target);
  });

  const Ref<IIntervalAction> idle = hero->IdleRoutine();
  ASSERT_TRUE(idle);
  Advance(5);
  EXPECT_TRUE(idle->IsExecuting()) << "idling never ends by itself";

  // From here the lists hold just what follows: an Idle without a target, then CollectResource
  // with the berries. The refused hut must not turn up among the targets.
  types.clear();
  targets.clear();
  hero->SetCurrentTargetEntity(SpawnEntity("test_hut", {0, 0, 3}));
  EXPECT_FALSE(hero->CollectResourceRoutine()) << "a hut is no resource";
  const Handle<Entity> berries = SpawnEntity("test_thicket", {0, 0, -3});
  hero->SetCurrentTargetEntity(berries);
  EXPECT_TRUE(hero->CollectResourceRoutine());
  EXPECT_THAT(types, ElementsAre(Unit::RoutineType::Idle, Unit::RoutineType::CollectResource));
  EXPECT_THAT(targets, ElementsAre(Handle<Entity>(), berries));
  EXPECT_EQ(hero->CurrentRoutine(), Unit::RoutineType::CollectResource);
}

TEST_F(UnitTest, AHeroShowsWhatItGathersAndWhatIsSaidToItsCharacterUntilItHasGone) {
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {}, 0);
  // The bubbles are dereferenced right below, so a missing one has to end the test here.
  ASSERT_TRUE(hero->playerChar && hero->playerChar->talkingBubble && hero->playerChar->addResBubble);
  // Both objects are held from the start, because they are asked again after the hero has gone.
  const Handle<SceneObject> talk = hero->playerChar->talkingBubble->object();
  const Handle<SceneObject> gain = hero->playerChar->addResBubble->object();
  GameMassageManager& messages = *GameMassageManager::Instance();

  // A message is matched by the character's id: the same hero stays silent when the message is for
  // someone else.
  messages.NotifyActorMsg(*hero, "someone_else", "char_msg_cook_completed");
  EXPECT_FALSE(talk->activeSelf());
  messages.NotifyActorMsg(*hero, "forager", "char_msg_cook_completed");
  EXPECT_TRUE(talk->activeSelf());
  Advance(10);
  EXPECT_FALSE(talk->activeSelf()) << "it closes by itself";

  hero->commandReceiver->IssueCollectCommand(SpawnEntity<SurvivalResource>("test_thicket", {0, 0, 3}));
  // The hero has to reach the thicket and gather first, so the wait ends as soon as the bubble
  // opens and fails after 30 seconds.
  ASSERT_TRUE(AdvanceUntil([&] { return gain->activeSelf(); }, 30));
  EXPECT_TRUE(hero->playerChar->addResBubble->iconImage->sprite());

  // The message below carries the right id again, so it is the hero's going that must keep the
  // bubble shut. The 3 seconds also give the gain bubble time to close.
  hero->DisappearDirectly(false);
  Advance(3);
  messages.NotifyActorMsg(*hero, "forager", "char_msg_cook_completed");
  EXPECT_FALSE(talk->activeSelf());
  EXPECT_FALSE(gain->activeSelf());
}

}  // namespace
}  // namespace tide
