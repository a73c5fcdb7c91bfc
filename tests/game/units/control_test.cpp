/*
 * Drives the camera rig, the selection manager and the character control manager together, mostly
 * through simulated touches on a small stage. A world point is projected to the screen, a touch is
 * played there over some frames, and the rig's ray turns it back into an entity or a piece of
 * ground, which becomes a selection, a target or a command. The tests read the outcome from the
 * managers, from the events they raise and from the hero's current command. The later tests follow
 * heroes through death, countdown and revival, and through a save in the middle of it.
 */
#include "engine/fog/fog_of_war.h"
#include "engine/render/camera.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/units/control/target_cursor.h"
#include "game/world/entity/hit_point.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"
#include "support/touch.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The three managers are looked up on each call instead of being kept, so a test that saves and
// resumes goes on with the instance that is current.
Handle<CameraGestureControl> Rig() { return CameraGestureControl::Instance(); }
Handle<SelectionManager> Selection() { return SelectionManager::Instance(); }
Handle<CharacterControlManager> Characters() { return CharacterControlManager::Instance(); }
// Projects through the camera as it stands now. The result goes stale once the rig moves, so work
// it out right before the touch.
Vec2 OnScreen(Vec3 point) { return Rig()->camera->WorldToScreenPoint(point).xy(); }

// A unit without a command reads as None, so a test can compare the type without first checking
// for an empty command.
UnitCommandType CommandOf(Handle<Unit> unit) {
  return unit->currentCommand() ? unit->currentCommand()->commandType : UnitCommandType::None;
}

// Fog is off for every test from the constructor on, because a fogged entity can't be picked. The
// picking test turns it on again for its last part.
class Control : public StageTest {
 protected:
  Control() : StageTest("rig_stage") { StageDataManager::Instance()->SetEnableFog(false); }

  Handle<Unit> SpawnHero(const std::string& id, Vec3 position) { return SpawnEntity<Unit>(id, position, 0); }

  // Sets the selectable flag itself, so that picking doesn't hang on what the row says.
  Handle<Entity> SpawnSelectable(const std::string& rowId, Vec3 position, int team) {
    const Handle<Entity> entity = SpawnEntity(rowId, position, team);
    entity->SetIsSelectable(true);
    return entity;
  }

  void TapAt(Vec3 point) { Tap(*this, OnScreen(point)); }
  // The ray may hit any object of an entity, so the hit is traced to its root entity before it is
  // compared. The result is empty when no entity is there.
  static Handle<Entity> PickedAt(Vec3 point) {
    return RTSExtensions::GetRootEntity(Rig()->RayCastHitObject(OnScreen(point)).object);
  }

  // Sides 0 and 1 lie at -0.5 and +0.5 of the span around the middle: a span of 400 puts the
  // fingers 200 to the left and 200 to the right. Frames run after the press, the move and the
  // release, so that each is seen as a step of its own.
  void Pinch(float fromSpan, float toSpan) {
    const Vec2 middle = OnScreen(Rig()->position());
    for (const int side : {0, 1}) Input::Press(side, middle + Vec2(side - 0.5f, 0) * fromSpan);
    RunFrames();
    for (const int side : {0, 1}) Input::Move(side, middle + Vec2(side - 0.5f, 0) * toSpan);
    RunFrames();
    for (const int side : {0, 1}) Input::Release(side);
    RunFrames();
  }
};

TEST_F(Control, TouchesAreReportedByKindAndOnlyWhileEnabled) {
  using enum GestureType;
  List<GestureType> reports;
  // Repeats of the same kind in a row are folded into one, since a gesture may report its kind on
  // many frames. The tests compare the order of the kinds, not how often each came.
  Rig()->OnTouchObject.Add(this, [&](Handle<SceneObject>, GestureType type, Vec3, Vec2) {
    if (reports.empty() || reports.back() != type) reports.Add(type);
  });
  TapAt({});
  // The exchange empties the list as it reads it, so each gesture is judged alone and its first
  // report is never folded into the one before.
  EXPECT_THAT(std::exchange(reports, {}), ElementsAre(Pressed, Released, Tapped));
  // A touch held this long turns into a long press, which ends in LPReleased and gives no Tapped.
  Tap(*this, OnScreen({5, 0, 0}), 0.7);
  EXPECT_THAT(std::exchange(reports, {}), ElementsAre(Pressed, LongPressed, LPReleased));
  Drag(*this, OnScreen({}), OnScreen({3, 0, 0}), 3);
  EXPECT_THAT(std::exchange(reports, {}), ElementsAre(Pressed, Transform, Drop));

  Input::Press(0, OnScreen({}));
  RunFrames();
  Input::Move(0, OnScreen({3, 0, 0}));
  Advance(0.3);
  // Gestures are turned off while the finger is still down. The open drag gets no Drop, neither
  // now nor when the finger lifts, and the whole tap after it stays silent too.
  Rig()->EnableGesture(false);
  EXPECT_THAT(std::exchange(reports, {}), ElementsAre(Pressed, Transform, Hold));
  Input::Release(0);
  TapAt({});
  Advance(0.3);
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Control, PickingPrefersLayersForgivesANearMissAndIsBlindInFog) {
  const Handle<Entity> hut = SpawnSelectable("test_hut", {0, 0, -1.5f}, 0);
  const Handle<Entity> enemy = SpawnSelectable("test_walker", {}, 1);
  // The same screen point covers both the walker and the hut behind it. The walker wins while it
  // is selectable, and the hut is found once it is not.
  EXPECT_EQ(PickedAt({0, 0.3f, 0}), enemy);
  enemy->SetIsSelectable(false);
  EXPECT_EQ(PickedAt({0, 0.3f, 0}), hut);

  const Handle<Entity> loner = SpawnSelectable("test_walker", {8, 0, 0}, 1);
  // A touch 0.9 to the side of the walker still picks it, while one 2 to the side finds no entity.
  EXPECT_EQ(PickedAt({8.9f, 0.8f, 0}), loner);
  EXPECT_FALSE(PickedAt({10, 0.8f, 0}));
  // A screen point that is not a number must give an empty pick.
  EXPECT_FALSE(Rig()->RayCastHitObject({kNaN, 5}).object);

  StageDataManager::Instance()->SetEnableFog(true);
  // With the fog on, the pick passes over the enemy and gives the floor near its feet, so a tap
  // there still counts as a tap on the ground.
  const CameraGestureControl::Pick hidden = Rig()->RayCastHitObject(OnScreen(loner->position()));
  EXPECT_TRUE(GameUtils::IsFloor(hidden.object));
  EXPECT_THAT(hidden.point, IsNear(loner->position(), 0.7f));
}

TEST_F(Control, ADragKeepsTheGroundUnderTheFingerEndsAFollowAndStopsAtTheBounds) {
  const Handle<Entity> walker = SpawnEntity("test_walker", {4, 0, 2});
  Rig()->FocusEntity(walker);
  RunFrames();
  EXPECT_THAT(Rig()->position(), IsNear({4, 0, 2}));
  Drag(*this, OnScreen({4, 0, 2}), OnScreen({-2, 0, 0}), 5);
  // The finger moves by (-6, 0, -2) over the ground, so the rig moves the opposite way: from (4,
  // 0, 2) to (10, 0, 4).
  EXPECT_THAT(Rig()->position(), IsNear({10, 0, 4}, 0.05f));
  EXPECT_FALSE(walker->focusing());
  // Five drags of 9 would bring x from 10 to 55, but the rig stops at 32. The screen points are
  // worked out anew for each drag because the camera has moved.
  for (int drag = 0; drag < 5; ++drag)
    Drag(*this, OnScreen(Rig()->position()), OnScreen(Rig()->position() - Vec3(9, 0, 0)), 3);
  EXPECT_THAT(Rig()->position(), IsNear({32, 0, 4}, 0.05f));
}

TEST_F(Control, ZoomStaysWithinItsLimitsAndIsSavedWithThePosition) {
  List<float> rests;
  Rig()->OnZoomEnded.Add(this, [&](float zoom) { rests.Add(zoom); });
  // The first spread comes to rest at 0.8. The second is far wider, from 100 to 400, and is held
  // at the limit of 0.6.
  Pinch(400, 480);
  Pinch(100, 400);
  EXPECT_THAT(rests, ElementsAre(testing::FloatNear(0.8f, 0.001f), 0.6f));

  // At time scale 0 the awaited zoom can only end if it doesn't run on scaled time.
  Time::SetScale(0);
  Await(Rig()->ZoomTo(1.5f, 0.5f));
  Rig()->FocusPosition({7, 0, -3});
  SaveAndResume();
  EXPECT_EQ(Rig()->camera->fieldOfView, 48);
  EXPECT_THAT(Rig()->position(), IsNear({7, 0, -3}));
  EXPECT_FALSE(Rig()->cameraData->previousPosition.isFinite());
}

TEST_F(Control, TapsSelectAHeroAndSendItToTheGroundATreeAndAnEnemy) {
  const Handle<Unit> hero = SpawnHero("woodcutter", {});
  TapAt(hero->position());
  EXPECT_THAT(Characters()->selectedSurvivalCharacters, ElementsAre(hero));

  TapAt({-6, 0, 0});
  const Handle<TargetCursor> cursor = FindComponent<TargetCursor>();
  EXPECT_THAT(cursor->position(), IsNear({-6, 0.1f, 0}, 0.02f));
  // The cursor marks the spot as soon as the ground is tapped, and is hidden again some time after
  // the hero gets there.
  EXPECT_TRUE(AdvanceUntil([&] { return Distance(hero->object()->position(), {-6, 0, 0}) < 0.6f; }));
  EXPECT_TRUE(AdvanceUntil([&] { return !cursor->object()->activeSelf(); }));

  const Handle<Entity> tree = SpawnEntity("oak", {0, 0, 4});
  TapAt(tree->position());
  EXPECT_EQ(CommandOf(hero), UnitCommandType::Collect);

  const Handle<Entity> enemy = SpawnSelectable("test_dummy", {8, 0, -3}, 1);
  TapAt(enemy->position());
  EXPECT_EQ(Selection()->target(), enemy);
  EXPECT_TRUE(AdvanceUntil([&] { return enemy->hitPoint()->NormalizedValue() < 1; }));
  // The target must be dropped when it dies, or the selection would go on pointing at a dead
  // enemy.
  enemy->KillIt();
  EXPECT_FALSE(Selection()->target());

  // The hero stayed selected through all the taps on other things. A tap on the selected hero
  // itself lets it go.
  TapAt(hero->position());
  EXPECT_THAT(Selection()->selectedEntities, IsEmpty());
}

TEST_F(Control, HeroesAreSelectedTogetherAndAnythingElseAlone) {
  const Handle<Unit> first = SpawnHero("forager", {-4, 0, 0});
  const Handle<Unit> second = SpawnHero("fisher", {4, 0, 0});
  const Handle<Entity> hut = SpawnSelectable("test_hut", {0, 0, 5}, 0);
  List<bool> batched;
  Selection()->EntitySelected.Add(this, [&] { batched.Add(Selection()->isBatchUpdatingSelection()); });
  Characters()->SelectAllCharacter();
  // Each of the two heroes raises the event, and only the last one does so with the batch flag
  // down. A listener can therefore skip the true ones and do its work once.
  EXPECT_THAT(batched, ElementsAre(true, false));

  TapAt({0, 0, -4});
  // The heroes are not sent to the tapped point itself but to places about 1.5 from it, so that
  // they don't crowd onto one spot.
  for (const Handle<Unit>& hero : {first, second})
    EXPECT_NEAR(Distance(hero->commandTargetPosition().xz(), {0, -4}), 1.5f, 0.1f);
  TapAt(second->position());
  EXPECT_THAT(Characters()->selectedCharacters, ElementsAre(second));
  TapAt(hut->position());
  EXPECT_THAT(Selection()->selectedEntities, ElementsAre(hut));
  EXPECT_THAT(Characters()->selectedCharacters, IsEmpty());

  // Selecting again must bring back the same heroes in the same order, without doubles.
  Characters()->SelectAllCharacter();
  Selection()->ReselectAllEntities();
  EXPECT_THAT(Characters()->selectedCharacters, ElementsAre(first, second));
  SaveAndResume();
  EXPECT_EQ(Characters()->selectedSurvivalCharacters.count(), 2);
}

TEST_F(Control, ADoubleTapTellsOfTheEntityOnlyInTheNormalMode) {
  const Handle<Entity> hut = SpawnSelectable("test_hut", {0, 0, 5}, 0);
  List<Handle<Entity>> doubled;
  Selection()->EntityDoubleTapped.Add(this, [&](const EntitySelectionEventArgs& args) { doubled.Add(args.entity); });
  const auto doubleTapAt = [&](Vec3 point) {
    TapAt(point);
    TapAt(point);
    // The pause keeps the second tap of one pair from making a double tap with the first tap of
    // the next.
    Advance(1);
  };
  doubleTapAt(hut->position());
  EXPECT_THAT(doubled, ElementsAre(hut));
  // The first tap selects the hut and the second lets it go, so nothing is left selected.
  EXPECT_THAT(Selection()->selectedEntities, IsEmpty()) << "Each of its taps counts as well";

  // None of these three pairs may add to the list: one on bare ground, one on the hut during
  // target selection, and one where the hut stood before it was killed.
  doubleTapAt({-6, 0, 0});
  Selection()->EnterTargetSelectionMode({}, [](Handle<Entity>) { return true; });
  doubleTapAt(hut->position());
  Selection()->ExitSpecialSelectionMode();
  hut->KillIt();
  doubleTapAt(hut->position());
  EXPECT_THAT(doubled, ElementsAre(hut));
}

TEST_F(Control, TheCampTakesAHerosMaterialsAndOwnBuildingsAreVisited) {
  const Handle<Unit> hero = SpawnHero("forager", {});
  SurvivalItemStorage::Of(hero)->AddItem("wood", 3);
  Characters()->SelectCharacter(hero, false);
  int issued = 0;
  Characters()->SurvivalCharacterCommandIssued.Add(this, [&] { ++issued; });

  // No frame runs between setting the target and the checks, so the wood changes hands within the
  // call and not after a walk.
  Selection()->SetTarget(SpawnEntity("main_camp", {8, 0, 0}, 0), true);
  EXPECT_FALSE(SurvivalMainCamp::Instance()->isEmpty());
  EXPECT_THAT(SurvivalItemStorage::Of(hero)->GetAutoPutInCampItems(), IsEmpty());
  Selection()->SetTarget(SpawnEntity("campfire", {-8, 0, 0}, 0), true);
  Selection()->SetTarget(SpawnEntity("test_walker", {0, 0, 8}, 0), true);
  // Three targets make two commands: the friendly walker is no building to visit.
  EXPECT_EQ(issued, 2);
}

TEST_F(Control, PickingASkillsTargetSlowsTheGameAndGivesNoCommand) {
  const Handle<Unit> hero = SpawnHero("forager", {-9, 0, 0});
  const Handle<Entity> enemy = SpawnSelectable("test_walker", {6, 0, 0}, 1);
  Characters()->SelectCharacter(0, false);
  // The filter decides which taps count. Those on the hero and on the ground fail it and leave the
  // target empty.
  Selection()->EnterTargetSelectionMode({hero}, [](Handle<Entity> entity) { return entity->IsEnemyTeam(); });
  EXPECT_EQ(Time::scale(), 0.1f);
  TapAt(hero->position());
  TapAt({});
  EXPECT_FALSE(Selection()->target());
  TapAt(enemy->position());
  EXPECT_EQ(Selection()->target(), enemy);
  // The pick sets the target only. An attack command here would send the hero off while its skill
  // is being aimed.
  EXPECT_EQ(CommandOf(hero), UnitCommandType::None);
  Selection()->ExitSpecialSelectionMode();
  EXPECT_EQ(Time::scale(), 1);

  // Leaving the mode must not simply put the scale back to 1: in a paused game it has to stay 0.
  StageDataManager::Instance()->SetRuntimeGamePaused(true);
  Selection()->EnterPositionSelectionMode({hero});
  Selection()->ExitSpecialSelectionMode();
  EXPECT_EQ(Time::scale(), 0);
}

TEST_F(Control, AFallenHeroCountsDownAcrossASaveAndComesBack) {
  using enum CharacterReviveState;
  const auto config = [] { return GameConfigManager::Instance()->generalConfig(); };
  // Looked up by id on each use, so that after the save the hero of the resumed stage is asked.
  const auto hero = [] { return Characters()->FindCharacter("forager"); };
  const auto state = [&] { return hero()->survivalActor->reviveState(); };
  SpawnHero("forager", {});
  SpawnHero("fisher", {4, 0, 0});
  Characters()->SelectAllCharacter();
  hero()->KillIt();
  EXPECT_EQ(Characters()->selectedCharacters.count(), 1);
  // One second of the first countdown is left when the stage is saved. The 1.1 seconds after the
  // resume finish it only if the time already spent was saved; a countdown started afresh would
  // still be at ManualReviveCountdown.
  Advance(config()->adReviveInterval - 1);
  SaveAndResume();
  EXPECT_EQ(state(), ManualReviveCountdown);
  EXPECT_EQ(Characters()->aliveSurvivalCharacters.count(), 1);
  Advance(1.1);
  EXPECT_EQ(state(), AutoReviveCountdown);
  Characters()->AdRevive(hero());
  EXPECT_EQ(state(), None);

  // The revive above has used up the one that the new limit allows, so the second death skips the
  // manual countdown and goes straight to the automatic one.
  config()->adRevivePerCharLimit = 1;
  config()->autoReviveInterval = 1;
  hero()->KillIt();
  EXPECT_EQ(state(), AutoReviveCountdown);
  Advance(1.1);
  EXPECT_FALSE(hero()->isDead());
  EXPECT_EQ(Characters()->aliveSurvivalCharacters.count(), 2);
}

TEST_F(Control, ACountdownThatEndsAfterItsHeroIsGoneDoesNothing) {
  const auto config = [] { return GameConfigManager::Instance()->generalConfig(); };
  // This hero stays alive so that the stage is not lost while the countdowns run.
  SpawnHero("fisher", {4, 0, 0});
  const Handle<Unit> fallen = SpawnHero("forager", {});
  fallen->KillIt();
  // As when the squad leaves for the hub while the hero waits to come back.
  DestroyNow(fallen->object());
  // Both intervals are run out, each with half a second to spare. There is nothing to compare: the
  // test passes if a countdown that ends copes with its hero being gone.
  Advance(config()->adReviveInterval + 0.5f);
  Advance(config()->autoReviveInterval + 0.5f);
}

TEST_F(Control, TheLastHerosDeathEndsTheStage) {
  const auto state = [] { return StageDataManager::Instance()->gameState(); };
  // Keeps whatever state the running stage has, so the test asks only whether it changes: not at
  // the first death, but at the last.
  const auto playing = state();
  const Handle<Unit> last = SpawnHero("fisher", {4, 0, 0});
  SpawnHero("forager", {})->KillIt();
  EXPECT_EQ(state(), playing);
  last->KillIt();
  EXPECT_THAT(Rig()->position(), IsNear(last->object()->position()));
  EXPECT_NE(state(), playing);
}

}  // namespace
}  // namespace tide
