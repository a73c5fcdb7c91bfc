/*
 * Plays out whole fights, chases, walks and boss phases on the test stage and judges them by
 * state, hit points and place. Units are spawned by row id, moved or hurt directly, and then left
 * to their own behaviour while time advances. Most waits carry a limit in seconds, so the order of
 * steps and the distances between units matter as much as the final checks. The boss tests share a
 * fixture that puts a decoy beside the boss before each one.
 */
#include "game/combat/attacker_component.h"
#include "game/data/combat/weapon_config.h"
#include "game/units/boss/boss_behaviour.h"
#include "unit_test.h"

namespace tide {
namespace {

using UnitBehaviourTest = UnitTest;

// Time is measured from the first hit to the wolf's death, so the approach and the first swing do
// not count. The result depends on the weapon's pace and on the wolf's hit points, and changing
// either row moves the 9.5 seconds.
TEST_F(UnitBehaviourTest, AGuardDefendsItselfAtItsWeaponsPace) {
  const Handle<Unit> guard = SpawnUnit("test_guard");
  const Handle<Unit> wolf = SpawnUnit("test_lurker", {0, 0, -4});
  ASSERT_TRUE(AdvanceUntil([&] { return HpOf(wolf) < 100; }));
  EXPECT_LT(Angle(guard->object()->forward(), PlaceOf(wolf) - PlaceOf(guard)), 5);
  const double firstHit = Time::now();
  ASSERT_TRUE(AdvanceUntil([&] { return wolf->isDead(); }, 15));
  EXPECT_NEAR(Time::now() - firstHit, 9.5, 0.5);
  EXPECT_LT(HpOf(guard), 1000);
  EXPECT_TRUE(Reaches(guard, "Idle", 1));
}

TEST_F(UnitBehaviourTest, ACreatureChasesAndGivesUp) {
  for (const char* row : {"test_lurker", "test_brute", "test_hoverer"}) {
    SCOPED_TRACE(row);
    const Handle<Unit> decoy = SpawnUnit("test_decoy");
    const Handle<Unit> hunter = SpawnUnit(row, {4.5f, 0, 0});
    ASSERT_TRUE(AdvanceUntil([&] { return HpOf(decoy) < 1000; }));
    // The decoy is now 7.5 from where the hunter spawned, which it should still follow; 30 on the
    // far side is too far, and it gives up.
    decoy->Teleport({-3, 0, 0});
    ASSERT_TRUE(Reaches(hunter, "Move", 2));
    decoy->Teleport({-30, 0, 0});
    ASSERT_TRUE(Reaches(hunter, "Idle", 2));
    // A negative wait runs its full 2 seconds, proving that the hunter stays put and does not set
    // off again.
    EXPECT_FALSE(Reaches(hunter, "Move", 2));
    // Both are removed so that the next row's hunter meets only its own decoy.
    decoy->KillIt();
    hunter->KillIt();
  }
}

TEST_F(UnitBehaviourTest, WalkersAndFlyersWanderAndRestAroundTheirHabitat) {
  const Handle<Entity> den = SpawnEntity("test_den", {20, 0, -20});
  for (const char* row : {"test_roamer", "test_flyer"}) {
    SCOPED_TRACE(row);
    const Handle<Unit> beast = SpawnUnit(row, {-10, 0, 0});
    // The beast starts about 36 away from the den, and the link is set only after spawning. Ending
    // within 12 of it shows that wandering is drawn to the habitat and not to the spawn point.
    beast->unitData->habitatId = den->id();
    for (int leg = 0; leg < 3; ++leg) {
      ASSERT_TRUE(Reaches(beast, "Wander"));
      ASSERT_TRUE(Reaches(beast, "Idle", 20));
      // The rest between two legs must last at least 0.9 seconds.
      EXPECT_FALSE(Reaches(beast, "Wander", 0.9));
    }
    EXPECT_THAT(PlaceOf(beast), IsNear(PlaceOf(den), 12));
  }
}

TEST_F(UnitBehaviourTest, AFollowerKeepsToItsLeader) {
  const Handle<Unit> leader = SpawnUnit("test_dummy", {15, 0, 0});
  const Handle<Unit> follower = SpawnUnit("test_follower");
  follower->SetLeader(leader);
  Advance(10);
  EXPECT_THAT(PlaceOf(follower), IsNear(PlaceOf(leader), 4.1f));
}

// The attacker stands at x -2, so fleeing from it leads towards positive x, where the hare must
// end more than 7 from its start.
TEST_F(UnitBehaviourTest, AnAnimalFleesForAWhile) {
  const Handle<Unit> hare = SpawnUnit("test_hare");
  Hit(hare, 1, SpawnUnit("test_decoy", {-2, 0, 0}));
  ASSERT_TRUE(Reaches(hare, "RunAway", 1));
  ASSERT_TRUE(Reaches(hare, "Idle", 4));
  EXPECT_GT(PlaceOf(hare).x, 7);
}

TEST_F(UnitBehaviourTest, ATurretShootsOnlyWhatIsInRange) {
  SpawnUnit("test_tower");
  const Handle<Unit> dummy = SpawnUnit("test_dummy", {8, 0, 0});
  Advance(2);
  EXPECT_EQ(HpOf(dummy), 100);
  dummy->Teleport({4, 0, 0});
  EXPECT_TRUE(AdvanceUntil([&] { return dummy->isDead(); }, 15));
}

TEST_F(UnitBehaviourTest, APushbackSlidesBackwardsAndTheWalkGoesOn) {
  const Handle<Unit> guard = SpawnUnit("test_guard");
  guard->commandReceiver->IssueMoveCommand({0, 0, 10});
  Advance(1);
  const Vec3 hitAt = PlaceOf(guard);
  // Distance and speed are read by the push, so they are set before it begins. The distance counts
  // down as the unit slides: after 0.2 seconds at 12 about 4 - 2.4 = 1.6 is left, within the 1.4
  // to 2.6 allowed.
  guard->unitData->pushbackDistance = 4;
  guard->unitData->pushbackSpeed = 12;
  guard->Pushback();
  Advance(0.2);
  EXPECT_NEAR(guard->unitData->pushbackDistance, 2, 0.6);
  ASSERT_TRUE(Reaches(guard, "Idle", 1));
  EXPECT_THAT(PlaceOf(guard), IsNear(hitAt - Vec3(0, 0, 4), 0.3f));
  // The slide goes against the walking direction, but the guard keeps facing forward.
  EXPECT_THAT(guard->object()->forward(), IsNear(Vec3::forward, 0.01f));
  // The move order must outlive the push: it is still open 3 seconds later and ends only at its
  // old goal.
  EXPECT_FALSE(EndsCommand(guard, 3));
  ASSERT_TRUE(EndsCommand(guard));
  EXPECT_THAT(PlaceOf(guard), IsNear({0, 0, 10}, 0.2f));
}

TEST_F(UnitBehaviourTest, TwoCrowdsPassThroughEachOther) {
  List<Handle<Unit>> crowd;
  // Odd numbers stand at x 6, even ones at -6. The division is done in integers, so units 4 and 5
  // both get z 1, and the rows run from 0 to 3.5.
  for (int i = 0; i < 16; ++i) crowd.Add(SpawnUnit("test_dummy", {i % 2 ? 6.0f : -6.0f, 0, i / 2 * 0.5f}));
  // Each side shares a single goal point that eight units cannot all stand on, so orders have to
  // end near it as well.
  for (const Handle<Unit>& unit : crowd) unit->commandReceiver->IssueMoveCommand({-PlaceOf(unit).x, 0, 2});
  Advance(8);
  for (const Handle<Unit>& unit : crowd) {
    EXPECT_FALSE(unit->currentCommand());
    EXPECT_NEAR(std::abs(PlaceOf(unit).x), 6, 0.7);
  }
}

TEST_F(UnitBehaviourTest, StackedFlyersSpreadAndStopEvenOnLongFrames) {
  const Handle<Unit> first = SpawnUnit("test_hoverer");
  const Handle<Unit> second = SpawnUnit("test_hoverer", {6, 0, 0});
  for (const Handle<Unit>& flyer : {first, second}) {
    // Both flyers are first taken out of idle and put on the same spot. The second loop starts
    // only then, so neither begins to spread while the other is still elsewhere.
    flyer->FsmSendEvent("ToWorkDone");
    flyer->object()->SetPosition({});
  }
  for (const Handle<Unit>& flyer : {first, second}) flyer->FsmSendEvent("ToIdle");
  // Twenty frames of 0.3 seconds give 6 seconds in coarse steps, where an overshooting push would
  // drive the pair further apart than the limit of 3.
  for (int frame = 0; frame < 20; ++frame) Runtime::Current().RunFrame(0.3f);
  EXPECT_THAT(Distance(PlaceOf(first), PlaceOf(second)), testing::AllOf(testing::Gt(0.3f), testing::Lt(3)));
}

TEST_F(UnitBehaviourTest, APooledCreatureStartsAfresh) {
  const Handle<Unit> decoy = SpawnUnit("test_decoy");
  const Handle<Unit> wolf = SpawnUnit("test_lurker", {4, 0, 0});
  wolf->commandReceiver->IssueAttackCommand(decoy);
  ASSERT_TRUE(Reaches(wolf, "Move"));
  wolf->KillIt();
  RunFrames(2);
  // Getting the same handle back proves that the killed wolf was reused. Its old attack order must
  // be gone, yet it has to find the decoy again on its own.
  ASSERT_EQ(SpawnUnit("test_lurker", {0, 0, 4}), wolf);
  EXPECT_FALSE(wolf->currentCommand());
  EXPECT_TRUE(AdvanceUntil([&] { return HpOf(decoy) < 1000; }));
}

class BossTest : public UnitTest {
 protected:
  static int PhaseOf(Handle<Unit> boss) { return boss->unitData->bossData->currentPhaseIndex; }

  // Members are initialised in this order during construction, before SetUp, so the stage must
  // already be usable then, and the decoy is there before the boss.
  Handle<Unit> decoy = SpawnUnit("test_decoy", {4, 0, 0});
  Handle<Unit> boss = SpawnUnit("test_boss");
};

// The hit of 60 leaves 40 hit points and starts phase 1. Five hits on the defending boss cost it
// nothing, and the sixth sets off the counterattack, followed by the roll and the stun. Healing by
// 50 brings back phase 0, where a hit of 5 hurts again: at most 90 - 5 = 85 remains, under the 86
// checked.
TEST_F(BossTest, FightsThenDefendsCountersRollsAndGoesBackWhenHealed) {
  ASSERT_TRUE(AdvanceUntil([&] { return HpOf(decoy) < 1000; }));
  Hit(boss, 60, decoy);
  EXPECT_EQ(PhaseOf(boss), 1);
  ASSERT_TRUE(Reaches(boss, "Defend"));
  for (int hits = 0; hits < 6; ++hits) {
    EXPECT_EQ(boss->entityState(), "Defend");
    Hit(boss, 1, decoy);
    // The sixth hit is left out because it ends the defence, so its damage is not pinned down
    // here.
    if (hits < 5) EXPECT_EQ(HpOf(boss), 40);
  }
  EXPECT_EQ(boss->entityState(), "CounterAttack");
  ASSERT_TRUE(Reaches(boss, "Roll"));
  EXPECT_EQ(boss->activeWeapon()->weaponConfig->id, "boss01_roll");
  ASSERT_TRUE(Reaches(boss, "SpinStun"));
  EXPECT_EQ(boss->activeWeapon()->weaponConfig->id, "test_bite");
  ASSERT_TRUE(Reaches(boss, "Defend"));

  boss->hitPoint()->Add(50);
  EXPECT_EQ(PhaseOf(boss), 0);
  Advance(0.3);
  Hit(boss, 5, decoy);
  EXPECT_LT(HpOf(boss), 86);
}

TEST_F(BossTest, KeepsItsCountOverASaveButDropsPhasesWithoutARow) {
  // A copy of the id is kept because the boss has to be looked up anew after each resume.
  const std::string id = boss->id();
  Hit(boss, 60, decoy);
  ASSERT_TRUE(Reaches(boss, "Defend"));
  Hit(boss, 1, decoy);
  SaveAndResume();
  boss = FindUnit(id);
  EXPECT_EQ(PhaseOf(boss), 1);
  EXPECT_EQ(boss->unitData->bossData->currentPhase()->attackedByCounter, 1);

  // An id without a row stands for a phase that was removed from the data since the save. After
  // the resume the first entry must be one that has a row, and the boss must still be able to
  // defend.
  boss->unitData->bossData->phaseData[0]->configId = "dropped";
  SaveAndResume();
  boss = FindUnit(id);
  EXPECT_EQ(boss->unitData->bossData->phaseData[0]->configId, "test_angry");
  EXPECT_TRUE(Reaches(boss, "Defend"));
}

}  // namespace
}  // namespace tide
