/*
 * Puts units of the game's own rows through whole fights, walks and jobs, to see that their sizes,
 * ranges, clips and timers fit the state machines. Most tests give an order, run the stage until a
 * state or a result shows up, and fail if it takes too long. Units are often made invincible or
 * unable to move so that only the behaviour under test can decide the outcome. Where a loop uses
 * one stage for many cases, it removes its units and waits a second before the next case.
 */
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/data/combat/boss_phase_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/presentation/effects/vfx.h"
#include "game/presentation/overlays/move_telegraph.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/boss/boss_behaviour.h"
#include "unit_test.h"

namespace tide {
namespace {

/// The game's own rows, whose sizes, ranges and clips must work with the machines.
using ShippedUnitsTest = UnitTest;

TEST_F(ShippedUnitsTest, EveryHunterGetsAtABuildingAndAtAStandingHero) {
  for (const Handle<Entity>& victim :
       {SpawnEntity("stone_wall", {-20, 0, 0}, 0), SpawnEntity("forager", {20, 0, 0}, 0)}) {
    // The victim must stay put, so that getting within reach is up to the hunter alone.
    victim->SetMovementEnabled(false);
    for (const char* row : {"crab", "reef_crab", "wolf", "night_wolf", "spider", "toad", "bat", "bogling",
                            "bogling_hunter", "golem", "ember_golem"}) {
      SCOPED_TRACE(fmt::format("{} on {}", row, victim->entityConfigId()));
      // One victim serves all the hunters in turn, so its health is filled up before each. The
      // hunter is invincible because the victim may strike back.
      victim->hitPoint()->Reset();
      const Handle<Unit> hunter = SpawnUnit(row, PlaceOf(victim) + Vec3(9, 0, 7));
      hunter->hitPoint()->Invincible = true;
      hunter->commandReceiver->IssueAttackMoveCommand(PlaceOf(victim));
      // Only a blow that lands counts. A hunter that stops just out of its reach, or strikes
      // short, runs out the 15 seconds.
      EXPECT_TRUE(AdvanceUntil([&] { return victim->lastHitBy() == hunter; }, 15));
      hunter->DisappearDirectly(false);
      Advance(1);
    }
  }
}

TEST_F(ShippedUnitsTest, AWholePackGetsAtTheBase) {
  const Handle<Entity> base = SpawnEntity("base_station1", {}, 0);
  base->hitPoint()->Invincible = true;
  List<Handle<Unit>> pack;
  // Six wolves to a row and five rows: wolf 8 starts at x 2 and, since 8 / 6 is 1 in whole
  // numbers, at z 16.
  for (int i = 0; i < 30; ++i) pack.Add(SpawnUnit("wolf", {i % 6 * 1.0f, 0, 15.0f + i / 6}));
  for (const Handle<Unit>& wolf : pack) wolf->commandReceiver->IssueAttackCommand(base);
  Advance(12);
  // The prefix takes in AttackIdle as well as Attack, so a wolf waiting between two blows passes,
  // but one still pushing from behind does not.
  for (const Handle<Unit>& wolf : pack) EXPECT_THAT(wolf->entityState(), testing::StartsWith("Attack"));
}

TEST_F(ShippedUnitsTest, TheBossGoesThroughItsPhasesAgainstASquad) {
  const Handle<Unit> boss = SpawnUnit("shellback", {0, 0, 6});
  for (const char* row : {"forager", "woodcutter", "fisher", "cook"}) {
    SpawnEntity(row, {}, 0)->hitPoint()->Invincible = true;
  }
  Set<std::string> states;
  for (int second = 0; second < 150 && !boss->isDead(); ++second) {
    // Health is set anew each second and falls by 1/160 of the maximum: half is left at second 80
    // and about 7 percent at second 149. That leads the boss down through its phases at a steady
    // pace, whatever damage the squad does in between.
    boss->hitPoint()->SetValue(boss->hitPoint()->maxValue() * (1 - second / 160.0f));
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames();
      // Noted on every frame, because a short state could begin and end between two looks a second
      // apart.
      states.Add(boss->entityState());
    }
  }
  EXPECT_THAT(states.ToList(), testing::IsSupersetOf({"Attack", "Roll", "SpinStun", "Defend", "CounterAttack"}));
}

TEST_F(ShippedUnitsTest, TheShellbacksLaneShowsWhereItRollsAndAHeroWhoRunsAcrossItIsSpared) {
  const Handle<Unit> boss = SpawnUnit("shellback", {0, 0, 0});
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {0, 0, 8}, 0);
  // The lane is found by the state it is shown for, so it doesn't matter which other telegraphs
  // the boss carries.
  const Handle<MoveTelegraph> lane = boss->object()->GetComponentsInChildren<MoveTelegraph>().Find(
      [](Handle<MoveTelegraph> each) { return each->states.Contains("RollAim"); });
  ASSERT_TRUE(lane);
  // Two rolls, the second at a hero off to the side of the first.
  for (const Vec3 side : {Vec3(0, 0, 8), Vec3(8, 0, 0)}) {
    SCOPED_TRACE(side.x);
    // The roll is started by hand, and only once the boss is idle or attacking, so that it doesn't
    // cut into the roll before.
    ASSERT_TRUE(AdvanceUntil([&] { return boss->entityState() == "Idle" || boss->entityState() == "Attack"; }, 30));
    hero->commandReceiver->IssueMoveCommand(PlaceOf(boss) + side);
    ASSERT_TRUE(EndsCommand(hero));
    boss->GetComponentInChildren<BossBehaviour>()->StartBehaviorTree("BossRoll");
    ASSERT_TRUE(AdvanceUntil([&] { return boss->entityState() == "RollAim"; }, 30));
    // The hero sees the lane and runs across it, as the stage tells a player to.
    double shown = 0;
    bool ran = false;
    Vec3 from, ahead;
    while (boss->entityState() == "RollAim") {
      RunFrames();
      if (lane->showing()) shown += Time::delta();
      // Place and heading are taken again on each frame of the aim, so after the loop they hold
      // the values with which the roll sets off.
      from = PlaceOf(boss);
      ahead = boss->object()->forward().WithY(0).normalized();
      if (shown > 0.2 && !ran) {
        // Swapping x and z and turning one sign gives a direction square to the lane: a heading of
        // (0, 0, 1) sends the hero 5.5 along x. The order is given once, after the lane has been
        // in view for more than 0.2 seconds.
        hero->commandReceiver->IssueMoveCommand(PlaceOf(hero) + Vec3(ahead.z, 0, -ahead.x) * 5.5f);
        ran = true;
      }
    }
    EXPECT_GE(shown, 1.0) << "the lane shows for the whole aim";
    // A dot product above 0.99 allows about 8 degrees between the marker and the boss.
    EXPECT_GT(Dot(lane->marker->forward().WithY(0).normalized(), ahead), 0.99f) << "drawn the way it faces";
    // Read after the aim and before the roll, so that only the roll itself can change it.
    const float health = HpOf(hero);
    ASSERT_EQ(boss->entityState(), "Roll");
    ASSERT_TRUE(AdvanceUntil([&] { return boss->entityState() != "Roll"; }, 10));
    // The way covered is split in two: the part along the lane must be more than 6, and what
    // remains sideways less than 0.5.
    const Vec3 went = PlaceOf(boss) - from;
    EXPECT_GT(Dot(went, ahead), 6) << "it rolled down the lane";
    EXPECT_LT((went - ahead * Dot(went, ahead)).magnitude(), 0.5f) << "and kept to it";
    EXPECT_EQ(HpOf(hero), health) << "rather than after the hero";
  }
}

TEST_F(ShippedUnitsTest, AHeroSentSomewhereStopsThereThoughAStunAKnockALoadOrANewOrderBreaksOffTheWalk) {
  for (const std::string mishap : {"load", "", "stun", "knockback", "new order"}) {
    SCOPED_TRACE(mishap);
    Handle<Unit> hero = SpawnEntity<Unit>("forager", {}, 0);
    hero->commandReceiver->IssueMoveCommand(mishap == "new order" ? Vec3(-8, 0, 4) : Vec3(0, 0, 12));
    // One second is enough to set out but not to arrive, so each mishap strikes during the walk.
    Advance(1);
    if (mishap == "new order") {
      hero->commandReceiver->IssueMoveCommand({0, 0, 12});
    } else if (mishap == "load") {
      // Saved and loaded half-way, it walks on from where it was. (First: once the squad's only hero has gone, the
      // stage is lost, and a lost stage saves nothing more.)
      const std::string id = hero->id();
      SaveAndResume();
      // The handle from before the save is not used again; the hero is found by its id in the
      // resumed stage.
      hero = FindUnit(id);
      ASSERT_TRUE(hero && hero->currentCommand());
      // Further on than 2, so it was not put back to its starting point at z 0.
      EXPECT_GT(PlaceOf(hero).z, 2);
    } else if (!mishap.empty()) {
      hero->effectHandler()->AddStatus(MakeRef<StatusEffect>(mishap, hero));
    }
    ASSERT_TRUE(EndsCommand(hero));
    // Whatever broke off the walk, the place is the same. For the new order this also shows that
    // the first goal, (-8, 0, 4), was given up.
    EXPECT_THAT(PlaceOf(hero), IsNear({0, 0, 12}, 0.3f));
    // Sent to where it stands, it is there at once.
    hero->commandReceiver->IssueMoveCommand(PlaceOf(hero));
    EXPECT_TRUE(EndsCommand(hero, 0.5));
    hero->DisappearDirectly(false);
    Advance(1);
  }
}

// A routine's timer must leave a roll its aim, the roll and the whole dizzy spell after it: cut short, the boss leaves
// its dizziness early or the state after the roll is passed over.
TEST_F(ShippedUnitsTest, ABossRoutineLeavesARollItsWholeDizzySpellAndThenRunsItsNextState) {
  for (const char* row : {"shellback", "tidemaw"}) {
    for (const std::string& phaseId : GameConfigManager::Instance()->entityConfig[row]->bossPhases) {
      const Ref<BossPhaseConfig> phase = GameConfigManager::Instance()->bossPhaseConfig[phaseId];
      for (const Ref<BossRoutine>& routine : phase->routines) {
        // The index is negative when the routine holds no roll. Such routines are skipped, as are
        // those without a positive duration.
        const int roll = routine->stateSeq.IndexOf("BossRoll");
        if (roll < 0 || routine->duration <= 0) continue;
        SCOPED_TRACE(fmt::format("{} {} {}", row, phaseId, Join(routine->stateSeq, ",")));
        const Handle<Unit> boss = SpawnUnit(row, {0, 0, 0});
        // Health halfway between the phase's two bounds puts the boss inside that phase; bounds of
        // 0.5 and 1 would give 0.75. The phase is checked below before the routine is forced on
        // it.
        boss->hitPoint()->SetValue(boss->hitPoint()->maxValue() * (phase->hpLowerBound + phase->hpUpperBound) / 2);
        const Handle<Unit> hero = SpawnEntity<Unit>("forager", {0, 0, 9}, 0);
        hero->hitPoint()->Invincible = true;
        hero->SetMovementEnabled(false);
        const Handle<BossBehaviour> behaviour = boss->GetComponentInChildren<BossBehaviour>();
        RunFrames(2);
        // The routine from its roll on.
        const Ref<BossPhase> current = behaviour->currentPhase();
        ASSERT_EQ(current->data->configId, phaseId);
        current->currentRoutine = routine;
        // Set to one before the roll because the next call steps on by one. When the roll comes
        // first this is -1, which leads to index 0.
        current->stateIndex = roll - 1;
        behaviour->NextRoutineState();
        ASSERT_TRUE(AdvanceUntil([&] { return boss->entityState() == "SpinStun"; }, 15));
        double dizzy = 0;
        // The limit of 10 seconds keeps a boss that never leaves its dizziness from hanging the
        // test.
        while (boss->entityState() == "SpinStun" && dizzy < 10) {
          RunFrames();
          dizzy += Time::delta();
        }
        EXPECT_GE(dizzy, 3.9) << "dizzy for the whole spell";
        const Ref<BossPhase> after = behaviour->currentPhase();
        // A roll at the end of its sequence has no state after it, so there only the length of the
        // spell is checked.
        if (roll + 1 < routine->stateSeq.count()) {
          EXPECT_EQ(after->currentRoutine, routine);
          EXPECT_EQ(after->currentRoutineState(), routine->stateSeq[roll + 1]) << "the state after the roll runs";
        }
        boss->DisappearDirectly(false);
        hero->DisappearDirectly(false);
        Advance(1);
      }
    }
  }
}

TEST_F(ShippedUnitsTest, WorkersKeepBringingWoodToTheirSawmill) {
  SpawnEntity("elder_oak", {5, 0, 0});
  SpawnEntity("sawmill", {}, 0);
  const auto wood = [] { return SurvivalMainCamp::Instance()->GetItemQuantity("wood"); };
  ASSERT_TRUE(AdvanceUntil([&] { return wood() > 0; }, 60));
  SaveAndResume();
  // Read after the resume, so the rise that follows can only come from work done in the resumed
  // stage.
  const float firstLoad = wood();
  EXPECT_TRUE(AdvanceUntil([&] { return wood() > firstLoad; }, 60));
}

TEST_F(ShippedUnitsTest, TwoHeroesSentToOneBushTakeOneEach) {
  const Handle<Entity> bush = SpawnEntity("berry_bush", {5, 0, 0});
  SpawnEntity("berry_bush", {5, 0, 3});
  const List<Handle<Unit>> heroes{SpawnEntity<Unit>("forager", {}, 0), SpawnEntity<Unit>("cook", {0, 0, -1}, 0)};
  // Both are given the same bush. The second bush, 3 away from it, is there for the hero who finds
  // the first one taken.
  for (const Handle<Unit>& hero : heroes) hero->commandReceiver->IssueCollectCommand(bush);
  // Both must be collecting on the same frame. Otherwise one could finish and leave its bush to
  // the other, and the targets would prove nothing.
  ASSERT_TRUE(
      AdvanceUntil([&] { return heroes.All([](Handle<Unit> hero) { return hero->entityState() == "Collect"; }); }));
  EXPECT_NE(heroes[0]->currentTargetEntity(), heroes[1]->currentTargetEntity());
}

TEST_F(ShippedUnitsTest, AHeroAtWorkShowsItAtWhatItGathers) {
  const Handle<Entity> bush = SpawnEntity("berry_bush", {5, 0, 0});
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {}, 0);
  hero->commandReceiver->IssueCollectCommand(bush);
  ASSERT_TRUE(Reaches(hero, "Collect"));
  const auto leaves = [] {
    return FindComponents<VFX>().Where(
        [](Handle<VFX> effect) { return effect->running() && effect->name().starts_with("Leaves"); });
  };
  ASSERT_TRUE(AdvanceUntil([&] { return leaves().count() > 0; }, 3));
  // The bush stands 5 from where the hero started, and the leaves must be at the bush itself, not
  // at the hero beside it.
  EXPECT_THAT(leaves()[0]->position(), IsNear(bush->position(), 0.1f));
}

TEST_F(ShippedUnitsTest, ARevivedHeroTakesOrdersAndFightsAgain) {
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {}, 0);
  hero->commandReceiver->IssueMoveCommand({9, 0, 0});
  Advance(0.5);
  // Killed half a second into its walk to (9, 0, 0). That order must not come back with the hero,
  // who goes to (-5, 0, 0) instead.
  hero->KillIt();
  Advance(2);
  hero->Revive(50);
  hero->commandReceiver->IssueMoveCommand({-5, 0, 0});
  ASSERT_TRUE(EndsCommand(hero));
  EXPECT_THAT(PlaceOf(hero), IsNear({-5, 0, 0}, 0.2f));
  const Handle<Unit> dummy = SpawnUnit("test_dummy", {-5, 0, 3});
  // No attack is ordered here: the revived hero has to notice the dummy 3 away and strike it
  // unasked.
  EXPECT_TRUE(AdvanceUntil([&] { return HpOf(dummy) < 100; }));
}

}  // namespace
}  // namespace tide
