#include "engine/anim/clip_player.h"
#include "game/persistence/player_save_manager.h"
#include "game/units/animation/animation_state_handler.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/entity/hit_point.h"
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

}  // namespace
}  // namespace tide
