/*
 * Checks what a running stage shows and plays in answer to combat, status effects, music,
 * facilities, selection and the time of day. The StagePresentation tests work around one performer
 * entity, often raising a component's event by hand, and then compare the running effects, sounds
 * or glow with what is expected. The StageAmbience tests enter Stage003 and look at its fireflies
 * and grass while they move the clock, the quality level and the zoom. Where a result takes time,
 * Advance or RunFrames stands between the cause and the check.
 */
#include "support/stage_test.h"

#include "engine/anim/clip_player.h"
#include "engine/fsm/state_machine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/attack_target_selector.h"
#include "game/combat/attacker_component.h"
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/data/stages/stage_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/presentation/audio/audio_object.h"
#include "game/presentation/audio/facility_sfx.h"
#include "game/presentation/audio/play_bgm.h"
#include "game/presentation/audio/stage_bgm.h"
#include "game/presentation/effects/status_effect_vfx_manager.h"
#include "game/presentation/effects/status_effect_vfx_player.h"
#include "game/presentation/effects/vfx.h"
#include "game/presentation/effects/weapon_vfx_player.h"
#include "game/presentation/materials/base_station_glow_indicator.h"
#include "game/presentation/materials/glow_object_cmd.h"
#include "game/presentation/particles/grass_controller.h"
#include "game/presentation/particles/particle_beam.h"
#include "game/presentation/particles/particle_effect_controller.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/day_time_object_activator.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/facilities/survival_base_station.h"
#include "game/survival/facilities/survival_crafting_facility.h"
#include "game/survival/resources/survival_resource.h"
#include "game/units/animation/animation_state_handler.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/selection_manager.h"
#include "game/units/movement/movement_ai.h"
#include "game/world/entity/action_target.h"
#include "game/world/entity/entity_scanner.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The performer is spawned together with the fixture, so the sound of its creation is already
// playing when a test body begins.
class StagePresentation : public StageTest {
 protected:
  /// The templates of the effects that are running.
  static List<std::string> Showing() {
    // Cuts each name at its first bracket, so a copy named like "Death(Clone)" is listed as
    // "Death". Two running copies of one template give two entries, and a check with ElementsAre
    // fails on an effect that was not expected.
    return FindComponents<VFX>()
        .Where([](Handle<VFX> effect) { return effect->running(); })
        .Select([](Handle<VFX> effect) { return Split(effect->name(), "(")[0]; });
  }
  static bool Sounding(const std::string& name) { return AudioManager::Instance()->IsSfxPlaying(name); }
  static Handle<VFX> Effect(const std::string& name) { return Assets::LoadTemplate<VFX>("effects/" + name); }

  Handle<Entity> performer = SpawnEntity("test_performer", {4, 0, 0});
};

TEST_F(StagePresentation, AUnitSoundsAsItComesFlashesWhenHitAndPuffsAsItDies) {
  EXPECT_TRUE(Sounding("EntityCreated"));
  const Handle<Renderer> body = performer->GetComponentInChildren<SkinnedMeshRenderer>();
  Hit(performer, 10);
  EXPECT_NE(body->sharedMaterial()->color(), Color::white);
  Advance(0.3);
  // The hit's tint is read straight after the hit and has to be gone 0.3 s later. A hit that the
  // performer survives shows no effect, which the next check makes sure of.
  EXPECT_EQ(body->sharedMaterial()->color(), Color::white);
  EXPECT_THAT(Showing(), IsEmpty());

  Hit(performer, 1000);
  Advance(0.3);
  EXPECT_THAT(Showing(), ElementsAre("Death"));
  EXPECT_TRUE(Sounding("UnitDeath"));
}

TEST_F(StagePresentation, OnlyTheCurrentClipsEventsPlayTheirSoundAndEffect) {
  const Handle<ClipPlayer> clips = performer->modelAnimation;
  // Plays the clip on the clip player alone, without telling the animation state handler. The
  // clip's events then belong to no current state and have to stay silent.
  clips->Play("chop");
  Advance(0.6);
  EXPECT_FALSE(Sounding("chop"));

  // Makes the same clip the current state, which is the one difference from the silent run above.
  performer->animationStateHandler->SetCurrentAnimationState(clips->GetState("chop"));
  Advance(1);
  EXPECT_TRUE(Sounding("chop"));
  // Asserted rather than expected, because the next line uses the effect without asking whether
  // there is one.
  ASSERT_THAT(Showing(), ElementsAre("WoodChips"));
  EXPECT_THAT(FindComponent<VFX>()->position(), IsNear({4, 0.58f, 1}, 0.1f));
}

TEST_F(StagePresentation, OneAuraLastsFromTheFirstEffectOfATypeToTheLastWhateverTheirIds) {
  // The manager in place goes first, so that the auras instantiated next are the ones in force for
  // the test ids.
  StatusEffectVFXManager::Instance()->DestroyInstance();
  Instantiate(Assets::LoadTemplate("motion/auras"));
  // A reference to the performer's real list: the test adds and removes the status effects itself
  // and calls the enter and exit handlers by hand.
  List<Ref<StatusEffect>>& live = performer->effectHandler()->statusEffectList;
  for (const char* id : {"test_aura_venom", "test_aura_flame"}) {
    live.Add(MakeRef<StatusEffect>(id, performer));
    performer->effectVFXPlayer()->HandleEnterStatusEffectVFX(*live.back());
    EXPECT_THAT(Showing(), ElementsAre("Poisoned"));
  }
  EXPECT_TRUE(performer->GetComponentInChildren<VFX>());
  for (const char* shown : {"Poisoned", "Dust"}) {
    // The ending effect is still in the list while its exit is handled, so it must not count as a
    // reason to keep the aura. With venom ending, flame remains and the aura stays; with flame
    // ending, nothing else is left and Dust takes its place.
    performer->effectVFXPlayer()->HandleExitStatusEffectVFX(*live.front());
    live.RemoveAt(0);
    EXPECT_THAT(Showing(), ElementsAre(shown));
  }
}

TEST_F(StagePresentation, AWeaponShowsMissesOnlyIfItShowsHitsAndEndsItsAttackEffectsAsItStops) {
  const auto weapon = Spawn<AttackerComponent>(performer->object());
  const auto player = weapon->object()->AddComponent<WeaponVFXPlayer>();
  player->weaponMissEffect = Effect("Miss");
  player->weaponAttackEffect = Effect("Burning");
  // A miss effect is set but no hit effect, so this event shows nothing. The same event further
  // down shows Miss, once a hit effect has been set.
  weapon->AttackHit.Invoke(*weapon, {});
  EXPECT_THAT(Showing(), IsEmpty());

  player->weaponHitEffect = Effect("Hit");
  weapon->AttackFirstLaunched.Invoke(*weapon, {});
  // Launched twice, so that two attack effects run at once and the stop has to end both, not just
  // the latest.
  weapon->AttackFirstLaunched.Invoke(*weapon, {});
  EXPECT_THAT(Showing(), ElementsAre("Burning", "Burning"));
  weapon->AttackHit.Invoke(*weapon, {});
  weapon->AttackStopped.Invoke(*weapon, {});
  // The miss effect is not tied to the attack and outlasts its stop.
  EXPECT_THAT(Showing(), ElementsAre("Miss"));
}

TEST_F(StagePresentation, ABeamStretchesToItsTargetAndKeepsItsShapeWhenThatDies) {
  const auto beam = Instantiate(Assets::LoadTemplate<ParticleBeam>("effects/Beam"));
  beam->StartBeam(performer, Vec3(0, 1, 0));
  // Called by hand because no frame has run since the beam started; the performer's later move is
  // picked up by the frames alone.
  beam->LookAtDestination();
  // The local point one unit forward is the beam's far end, so the z scale is its length. That is
  // why the scale is checked against 7 once the performer stands at x = 7.
  EXPECT_THAT(beam->object()->TransformPoint(Vec3::forward), IsNear({4, 1, 0}));
  performer->object()->SetPosition({7, 0, 0});
  // The beam needs this frame to take up the new length before its target dies; afterwards there
  // is nothing left to measure.
  RunFrames();
  performer->KillIt();
  RunFrames(3);
  EXPECT_NEAR(beam->object()->localScale().z, 7, 0.01f);
  EXPECT_GT(beam->GetComponentInChildren<ParticleSystem>()->particleCount(), 0);
  beam->StopBeam();
  EXPECT_FALSE(beam->GetComponentInChildren<ParticleSystem>());
}

TEST_F(StagePresentation, StageMusicStartedAgainReplacesTheOldLayers) {
  StageStateManager::Instance()->currentStage->bgm = {"", "loading"};
  const auto music = Instantiate(Assets::LoadTemplate<StageBGM>("audio/StageAudio"));
  music->StartStageBGM();
  // The index on the next line needs an entry to be there.
  ASSERT_EQ(music->playingBGM().count(), 1);
  const Handle<PlayBGM> old = music->playingBGM()[0];
  music->StartStageBGM();
  Advance(0.9);
  // The old layer is not cut off: it still plays 0.9 s after the restart and is destroyed by 3.2
  // s. From the restart on, the first entry of the list is the new layer.
  EXPECT_TRUE(old->HasRunningPlay());
  Advance(2.3);
  EXPECT_FALSE(old);
  EXPECT_TRUE(music->playingBGM()[0]->HasRunningPlay());
}

TEST_F(StagePresentation, AFelledTreeCrashesDownAndASplashSoundsWhereItIs) {
  // The clips that are playing where they sound, by name.
  const auto sounding = [](const std::string& clip, Vec3 where) {
    return AudioManager::Instance()->sfxAudioObjects().Any([&](const Ref<AudioObject>& source) {
      // The order matters: the clip is looked at only for a source that is in use and playing.
      // Heights are dropped on both sides, so a source counts if it is within 1.5 units on the
      // ground.
      return source->inUse && source->isPlaying() && source->Clip()->name == clip &&
             Distance(source->source->position().WithY(0), where.WithY(0)) < 1.5f;
    });
  };
  Instantiate(Assets::LoadTemplate<StageBGM>("audio/StageAudio"));
  RunFrames(2);
  const Handle<SurvivalResource> oak = SpawnEntity<SurvivalResource>("oak", {-6, 0, 3});
  // Collecting the whole quantity in one go uses the tree up, and that fells it.
  oak->OnCollect(oak->quantity());
  Advance(0.1);
  EXPECT_THAT(Showing(), Contains("TreeFall"));
  EXPECT_TRUE(sounding("tree_fall", {-6, 0, 3}));
  EXPECT_FALSE(Sounding("ResourceSpent")) << "its own crash, not the puff of any spent resource";

  VFXPlayer::CreateIndependentEffect("Splash", {.position = {3, 0, 6}});
  RunFrames();
  // Either clip will do, as the splash has more than one sound.
  EXPECT_TRUE(sounding("splash", {3, 0, 6}) || sounding("splash_deep", {3, 0, 6}));
}

TEST_F(StagePresentation, AFacilityTellsAnUpgradeFromAProduct) {
  const auto facility = Spawn<SurvivalCraftingFacility>(performer->object());
  const auto sounds = facility->object()->AddComponent<FacilitySFX>();
  // The component was added bare, so it borrows its sound setups from the template; without them
  // it would have no names to choose from.
  sounds->SetSfxSetups(Assets::LoadTemplate<FacilitySFX>("audio/FacilitySounds")->SfxSetups());
  // The two events differ only in the type of the config they carry, so that type has to decide
  // which sound is played.
  facility->OnProductFinished.Invoke(*facility, {MakeRef<FacilityUpgradeConfig>()});
  EXPECT_EQ(sounds->LastPlayedName, "UpgradeFinished");
  facility->OnProductFinished.Invoke(*facility, {MakeRef<ProductionConfig>()});
  EXPECT_EQ(sounds->LastPlayedName, "ProductFinished");
}

TEST_F(StagePresentation, TheTargetedPartOfTheStationGlowsUntilTheTargetChangesOrItCloses) {
  const auto station = Spawn<SurvivalBaseStation>(performer->object());
  const auto indicator = station->object()->AddComponent<BaseStationGlowIndicator>();
  const auto part = indicator->craftingGlowCmd = Spawn<GlowObjectCmd>();
  const Handle<Entity> workshop = SpawnEntity("test_lodge", {10, 0, 10});
  const Handle<SelectionManager> selection = SelectionManager::Instance();
  // The second workshop in a row checks that naming the same target again does not switch the glow
  // off. It also leaves the part glowing, so that the closing below has something to end.
  for (Handle<Entity> target : {workshop, performer, workshop, workshop}) {
    selection->EntityTargetChanged.Invoke(*selection, {nullptr, target});
    EXPECT_EQ(part->isGlow, target == workshop);
  }
  station->StartClose.Invoke();
  EXPECT_FALSE(part->isGlow);
}

TEST_F(StagePresentation, TheEmberGolemOutlinesWhatItSeesAndTurnsItRedOnlyForAHeroBeforeIt) {
  const Handle<Unit> golem = SpawnEntity<Unit>("ember_golem", {}, 1);
  const Handle<LineRenderer> outline = golem->object()->Find("Sight")->GetComponent<LineRenderer>();
  EXPECT_EQ(outline->positions.count(), 168) << "the sector, drawn once";
  // The first point on the outer arc, where the sector starts on its left edge. Its height is left
  // out below, so its length is the distance on the ground.
  const Vec3 tip = outline->positions[1];
  EXPECT_NEAR(Vec3(tip.x, 0, tip.z).magnitude(), golem->attackTargetSelector->scanner()->radius(), 0.01f);
  // The angle is measured from straight ahead, +z, towards +x, so -50 lies to the left and the
  // whole view spans 100 degrees. A hero at 60 degrees is therefore 10 degrees outside it.
  EXPECT_NEAR(std::atan2(tip.x, tip.z) * kRadToDeg, -50, 0.1f) << "half its view to the left";

  // A hero that does not strike first, at its back and then at its side just outside its view.
  const Handle<Entity> hero = SpawnEntity("forager", {0, 0, -3}, 0);
  hero->entityStateFsm()->SetEnabled(false);
  for (const float side : {180.0f, 60.0f}) {
    // The golem may turn, so the hero is placed anew every 0.1 s from the direction the golem
    // faces at that moment. Thirty steps keep it out of view for 3 s on each side.
    for (int step = 0; step < 30; ++step) {
      const Vec3 ahead = golem->object()->forward();
      hero->object()->SetPosition(golem->position() + Quat::Euler(0, side, 0) * ahead * 3);
      Advance(0.1);
      // Stops at the first sighting, since the steps after it would say nothing more about the
      // view.
      ASSERT_FALSE(golem->behaviourTarget->entityValue()) << side << " " << step;
    }
    EXPECT_EQ(outline->startColor, Color::green) << "a hero out of its view goes unseen";
  }

  hero->object()->SetPosition(golem->position() + golem->object()->forward() * 3);
  Advance(1);
  EXPECT_EQ(golem->behaviourTarget->entityValue(), hero);
  EXPECT_EQ(outline->startColor, Color::red);
  EXPECT_EQ(outline->endColor, Color::red);
}

/// Gull Cove, as the story enters it.
class StageAmbience : public StageTest {
 protected:
  StageAmbience() : StageTest("Stage003") {}
};

TEST_F(StageAmbience, FirefliesComeOutAtDuskAndAreGoneByDawn) {
  // The swarms stay off at Low, so the level is fixed before the hours are tried.
  PlayerSaveManager::Instance()->SetQualityLevel(static_cast<int>(GameQuantityLevel::Medium));
  const List<Handle<Entity>> swarms = EntitiesOfRow("fireflies");
  ASSERT_EQ(swarms.count(), 2) << "in the woods and over the spit";
  const auto out = [&] {
    return swarms.CountIf([](const Handle<Entity>& swarm) {
      // The flag makes the search include inactive objects. By day the particles are hidden, and
      // without it there would be no system to ask.
      const Handle<ParticleSystem> motes = swarm->GetComponentInChildren<ParticleSystem>(true);
      return motes->object()->activeInHierarchy() && motes->particleCount() > 0;
    });
  };
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  // The first row keeps the stage's own starting time. The others are minutes of the day and cross
  // midnight: 1190 is 19:50, 1400 is 23:20 and 200 is 3:20, all with fireflies; 400 is 6:40 and
  // 1100 is 18:20, both without.
  for (const auto [minutes, shown] :
       {std::pair(clock->DayTime(), 0), {1190.0f, 2}, {1400.0f, 2}, {200.0f, 2}, {400.0f, 0}, {1100.0f, 0}}) {
    clock->SetDayTime(minutes);
    Advance(2);
    EXPECT_EQ(out(), shown) << minutes;
  }
}

/// Below the swarm's quality level, or with the camera zoomed far out, no swarm comes out at dusk, though each is
/// shown again at its hour.
TEST_F(StageAmbience, FirefliesStayOffAtDuskBelowTheirQualityOrZoomedFarOut) {
  const List<Handle<Entity>> swarms = EntitiesOfRow("fireflies");
  const Handle<CameraGestureControl> rig = FindComponent<CameraGestureControl>();
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  for (const auto [level, zoom, out] : {std::tuple(GameQuantityLevel::Low, 0.0f, false),
                                        {GameQuantityLevel::High, 0.0f, true},
                                        {GameQuantityLevel::High, 0.9f, false},
                                        {GameQuantityLevel::High, -0.9f, true}}) {
    PlayerSaveManager::Instance()->SetQualityLevel(static_cast<int>(level));
    rig->ZoomInstant(zoom);
    // Returns to 10:00 so that each row meets a dusk of its own, with 3 s for the particles of the
    // row before to go. Level and zoom are set earlier, so a swarm has to apply them as it is
    // shown.
    clock->SetDayTime(600);
    Advance(3);
    clock->SetDayTime(1300);
    Advance(2);
    for (const Handle<Entity>& swarm : swarms) {
      const Handle<ParticleSystem> motes = swarm->GetComponentInChildren<ParticleSystem>(true);
      // The object is active in all four rows, so only emission and the particle count tell a
      // swarm that is out from one that is held back.
      EXPECT_TRUE(motes->object()->activeInHierarchy());
      EXPECT_EQ(motes->isEmitting(), out) << static_cast<int>(level) << " zoomed " << rig->zoom();
      EXPECT_EQ(motes->particleCount() > 0, out) << static_cast<int>(level) << " zoomed " << rig->zoom();
    }
  }
}

/// A swarm that comes mid-stage, as a stage's script or the developers' menu brings one, keeps to its hours from the
/// start: by day it is hidden once its fade is over, by night it stays out.
TEST_F(StageAmbience, FirefliesBroughtInMidStageKeepToTheirHours) {
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  for (const auto [minutes, shown] : {std::pair(600.0f, false), {1300.0f, true}}) {
    clock->SetDayTime(minutes);
    // The clock jumps and settles before the swarm arrives, so the swarm sees no jump and has to
    // take the hour from the clock itself. The swarm of the first round is left in place; the
    // checks look only at the new one.
    Advance(1);
    const Handle<Entity> swarm = SpawnEntity("fireflies", {0, 0, 6});
    Advance(3);
    EXPECT_EQ(swarm->object()->activeInHierarchy(), shown) << minutes;
    EXPECT_EQ(swarm->GetComponent<DayTimeObjectActivator>()->activeState(), shown) << minutes;
  }
}

TEST_F(StageAmbience, TheMeadowsGrassStandsStillOrGrowsBackAfterItWithers) {
  const List<Handle<GrassTimer>> still = FindComponents<GrassTimer>();
  ASSERT_EQ(still.count(), 4);
  Advance(1);
  for (const Handle<GrassTimer>& tuft : still) {
    const Handle<ParticleSystem> blades = tuft->GetComponent<ParticleSystem>();
    EXPECT_TRUE(blades->isPaused());
    EXPECT_GT(blades->particleCount(), 0);
  }

  const List<Handle<GrassController>> growing = FindComponents<GrassController>();
  ASSERT_EQ(growing.count(), 2);
  // Both copies are found by name, so renaming these children in the template breaks the test.
  const Handle<SceneObject> first = growing[0]->object()->Find("psOne");
  const Handle<SceneObject> second = growing[0]->object()->Find("psTwo");
  const float lifetime = first->GetComponent<ParticleSystem>()->startLifetime.max;
  // When each copy shows and hides, in seconds from the stage's start.
  List<float> firstHidden, firstShown, secondShown;
  // Starts at 1 because a second has already passed above. A change is noted with the time at
  // which its step began, up to 0.25 s early, which the tolerance of 0.5 s below allows for.
  for (float t = 1; t < 30; t += 0.25f) {
    const bool one = first->activeSelf(), two = second->activeSelf();
    Advance(0.25);
    // Compares the state before the step with the state after it, so only changes are noted. A
    // first copy that is visible from the outset adds nothing to firstShown, and entry 0 there is
    // its return.
    if (one && !first->activeSelf()) firstHidden.Add(t);
    if (!one && first->activeSelf()) firstShown.Add(t);
    if (!two && second->activeSelf()) secondShown.Add(t);
  }
  ASSERT_FALSE(secondShown.empty());
  EXPECT_NEAR(secondShown[0], lifetime, 0.5f) << "the second copy waits one lifetime";
  ASSERT_GE(firstHidden.count(), 2) << "the first withers, grows back and withers again";
  ASSERT_FALSE(firstShown.empty());
  EXPECT_NEAR(firstShown[0] - firstHidden[0], lifetime, 0.5f) << "and comes back a lifetime after it withered";
}

}  // namespace
}  // namespace tide
