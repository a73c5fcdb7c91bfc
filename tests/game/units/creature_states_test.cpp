#include "engine/anim/clip_player.h"
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/persistence/player_save_manager.h"
#include "game/units/animation/animation_state_handler.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {
namespace {

/// Creatures of the shipped rows, with their machines and trees, on a story stage beside its squad.
class CreatureStatesTest : public StageTest {
 protected:
  CreatureStatesTest() : StageTest("Stage005") {}

  /// A hero on the mud bank, away from the camp's buildings, standing still and unhurt, so that it stays where a
  /// creature meets it.
  Handle<Unit> StandingHero() {
    auto& owned = PlayerSaveManager::Instance()->characterData();
    if (!owned.Contains("warden"))
      owned["warden"] = PlayerSaveManager::Instance()->CreateDummyCharacterSaveData("warden");
    const Handle<Unit> hero = SpawnEntity<Unit>("warden", {18, 0, -8}, 0);
    RunFrames(2);
    hero->SetMovementEnabled(false);
    hero->hitPoint()->Invincible = true;
    return hero;
  }
  Handle<Unit> Creature(const std::string& rowId, Vec3 position) {
    const Handle<Unit> creature = SpawnEntity<Unit>(rowId, position, 1);
    creature->hitPoint()->Invincible = true;
    return creature;
  }
  static Vec3 PlaceOf(Handle<Entity> entity) { return entity->object()->position().WithY(0); }
  static std::string ClipOf(Handle<Entity> entity) {
    const auto& clip = entity->animationStateHandler->currentAnimationState;
    return clip ? clip->name() : "";
  }
};

/// What a walking creature shows, frame by frame, while it is in its walk.
struct Gait {
  int walkingFree = 0;
  int runningAtPrey = 0;
  int wrong = 0;
  void Note(Handle<Unit> unit, const std::string& clip) {
    if (unit->entityState() != "Move") return;
    const bool engaged = static_cast<bool>(unit->currentTargetEntity());
    if (clip == (engaged ? "run" : "walk")) {
      (engaged ? runningAtPrey : walkingFree) += 1;
    } else {
      wrong += 1;
    }
  }
};

TEST_F(CreatureStatesTest, ACreatureRunsAtWhatItHuntsAndWalksOnceItHasNothingToHunt) {
  const Handle<Unit> hero = StandingHero();
  const Vec3 there = PlaceOf(hero);
  for (const char* row : {"wolf", "bogling", "bat"}) {
    SCOPED_TRACE(row);
    // Sent past the hero: it walks, sees the hero and runs at it, all in the one walk.
    const Handle<Unit> creature = Creature(row, there + Vec3(16, 0, 2));
    creature->commandReceiver->IssueAttackMoveCommand(there + Vec3(-8, 0, 2));
    Gait gait;
    const bool closed = AdvanceUntil(
        [&] {
          gait.Note(creature, ClipOf(creature));
          return creature->entityState() == "AttackIdle" || creature->entityState() == "Attack";
        },
        15);
    ASSERT_TRUE(closed);
    EXPECT_GT(gait.walkingFree, 10);
    EXPECT_GT(gait.runningAtPrey, 5);
    // A frame may pass between a new target and the clip that shows it, at each of the two changes.
    EXPECT_LE(gait.wrong, 2);

    // Its prey gone, it walks on to where it was sent.
    hero->Teleport(there + Vec3(0, 0, 40));
    gait = {};
    ASSERT_TRUE(AdvanceUntil(
        [&] {
          gait.Note(creature, ClipOf(creature));
          return gait.walkingFree > 10;
        },
        10));
    EXPECT_LE(gait.wrong, 2);
    creature->DisappearDirectly(false);
    hero->Teleport(there);
    Advance(1);
  }
}

TEST_F(CreatureStatesTest, AResumedChaseGoesOnAtARun) {
  const Handle<Unit> hero = StandingHero();
  const std::string heroId = hero->id();
  const Handle<Unit> wolf = Creature("wolf", PlaceOf(hero) + Vec3(7, 0, 0));
  const std::string wolfId = wolf->id();
  ASSERT_TRUE(AdvanceUntil([&] { return wolf->entityState() == "Move" && ClipOf(wolf) == "run"; }, 5));

  SaveAndResume();
  const Handle<Unit> resumed = FindEntity(wolfId).As<Unit>();
  const Handle<Entity> prey = FindEntity(heroId);
  ASSERT_TRUE(resumed && prey);
  prey->hitPoint()->Invincible = true;
  // The chase takes up again, at a run.
  ASSERT_TRUE(
      AdvanceUntil([&] { return resumed->entityState() == "Move" && resumed->currentTargetEntity() == prey; }, 8));
  RunFrames();
  EXPECT_EQ(ClipOf(resumed), "run");
}

TEST_F(CreatureStatesTest, ACreatureStunnedWhenTheStageIsSavedIsStillStunnedWhenItIsResumed) {
  const Handle<Unit> hero = StandingHero();
  const std::string heroId = hero->id();
  const Handle<Unit> wolf = Creature("wolf", PlaceOf(hero) + Vec3(3, 0, 0));
  const std::string wolfId = wolf->id();
  ASSERT_TRUE(AdvanceUntil([&] { return wolf->entityStateProperty().group == "Attacking"; }, 5));
  wolf->effectHandler()->AddStatus(MakeRef<StatusEffect>("stun", wolf));
  ASSERT_EQ(wolf->entityState(), "Stun");
  Advance(0.3);

  SaveAndResume();
  const Handle<Unit> resumed = FindEntity(wolfId).As<Unit>();
  ASSERT_TRUE(resumed);
  FindEntity(heroId)->hitPoint()->Invincible = true;
  // Held for the rest of its stun, and let go when the stun ends.
  EXPECT_EQ(resumed->entityState(), "Stun");
  Advance(0.5);
  EXPECT_EQ(resumed->entityState(), "Stun");
  EXPECT_TRUE(AdvanceUntil([&] { return resumed->entityStateProperty().group == "Attacking"; }, 5));
}

TEST_F(CreatureStatesTest, WhatACreatureMayBeAskedFollowsEachChangeOfItsState) {
  const Handle<Unit> hero = StandingHero();
  const Handle<Unit> wolf = Creature("wolf", PlaceOf(hero) + Vec3(3, 0, 0));
  ASSERT_TRUE(AdvanceUntil([&] { return wolf->entityStateProperty().group == "Attacking"; }, 5));
  // One state of a group does not replace another.
  EXPECT_FALSE(wolf->FsmSendEvent("ToAttackIdle"));

  wolf->effectHandler()->AddStatus(MakeRef<StatusEffect>("stun", wolf));
  ASSERT_EQ(wolf->entityState(), "Stun");
  EXPECT_EQ(wolf->entityStateProperty().stateName, "Stun");
  EXPECT_EQ(wolf->entityStateProperty().commandEligibility, EntityCommandEligibility::Disable);
  // A stun outranks a walk.
  EXPECT_FALSE(wolf->FsmSendEvent("ToMove"));
  EXPECT_EQ(wolf->entityState(), "Stun");

  ASSERT_TRUE(AdvanceUntil([&] { return wolf->entityState() != "Stun"; }, 5));
  EXPECT_EQ(wolf->entityStateProperty().stateName, wolf->entityState());
  EXPECT_EQ(wolf->entityStateProperty().commandEligibility, EntityCommandEligibility::Default);
}

/// A pack rat sent at the camp's stores, as the stages send them, with the stores within its reach.
class ThiefTest : public CreatureStatesTest {
 protected:
  ThiefTest() {
    const Handle<Entity> camp = EntityManager::Instance()->MainCamp();
    stores_ = PlaceOf(camp);
    rat_ = SpawnEntity<Unit>("pack_rat", stores_ + Vec3(6, 0, 6), 1);
    rat_->hitPoint()->SetMaxValue(100000);
    rat_->hitPoint()->SetValue(100000);
    rat_->commandReceiver->IssueAttackMoveCommand(stores_);
  }

  /// Whether it is at the stores' grabbing.
  bool Raiding(Handle<Unit> rat) const {
    return rat->currentTargetEntity() == EntityManager::Instance()->MainCamp() &&
           rat->entityStateProperty().group == "Attacking";
  }

  Vec3 stores_;
  Handle<Unit> rat_;
};

TEST_F(ThiefTest, AStruckThiefRunsItsCourseLookingForNothingAndThenGoesBackToTheStores) {
  ASSERT_TRUE(AdvanceUntil([&] { return Raiding(rat_); }, 10));
  EXPECT_EQ(rat_->hostileType, HostileType::Hostile);

  const std::string strikerId = StandingHero()->id();
  for (const bool resume : {false, true}) {
    SCOPED_TRACE(resume ? "resumed in its run" : "left to run");
    Hit(rat_, 1, FindEntity(strikerId));
    ASSERT_TRUE(AdvanceUntil([&] { return rat_->entityState() == "RunAway"; }, 2));
    const Vec3 struck = PlaceOf(rat_);
    EXPECT_EQ(rat_->hostileType, HostileType::NonHostile);
    if (resume) {
      // A resumed unit comes back idle, so the run is over: the thief stands, and is a thief again.
      const std::string id = rat_->id();
      SaveAndResume();
      rat_ = FindEntity(id).As<Unit>();
      ASSERT_TRUE(rat_);
      RunFrames();
      EXPECT_EQ(rat_->hostileType, rat_->entityState() == "RunAway" ? HostileType::NonHostile : HostileType::Hostile)
          << rat_->entityState();
      ASSERT_TRUE(AdvanceUntil([&] { return Raiding(rat_); }, 10));
      EXPECT_EQ(rat_->hostileType, HostileType::Hostile);
      continue;
    }

    // The stores are in sight all the way, but once its tree has looked again it takes no target until it has put its
    // distance between them.
    Advance(0.2);
    bool lookedBack = false;
    const bool ran = AdvanceUntil(
        [&] {
          lookedBack |= static_cast<bool>(rat_->behaviourTarget->entityValue());
          return rat_->entityState() != "RunAway";
        },
        3);
    ASSERT_TRUE(ran);
    EXPECT_FALSE(lookedBack);
    EXPECT_GT((PlaceOf(rat_) - struck).magnitude(), 3.5f) << "it turned back before it had run its course";

    // Then it is a thief again.
    EXPECT_EQ(rat_->hostileType, HostileType::Hostile);
    ASSERT_TRUE(AdvanceUntil([&] { return Raiding(rat_); }, 10));
  }
}

}  // namespace
}  // namespace tide
