/*
 * Checks how visual effects start, move, end and return to their pools, and how debris, decorative
 * particles and grass change with time. The fixture spawns one VFXPlayer; several tests start
 * effects through it from a template, and the handle it returns is the running copy. The tests
 * move the clock with Advance or RunFrames and then read particle counts, flags and positions. A
 * handle used as a truth value tells whether its object still exists.
 */
#include "game/presentation/effects/auto_destroy.h"
#include "game/presentation/effects/projectile_vfx_player.h"
#include "game/presentation/effects/vfx.h"
#include "game/presentation/particles/grass_controller.h"
#include "game/presentation/particles/particle_effect_controller.h"
#include "game/units/control/camera_gesture_control.h"
#include "support/game_test.h"

namespace tide {
namespace {

class Effects : public GameTest {
 protected:
  static Handle<VFX> Effect(const std::string& path) { return Assets::LoadTemplate<VFX>(path); }
  static Ref<ObjectPool> PoolOf(Handle<VFX> effect) {
    return ObjectPoolManager::Instance()->FindPool(effect->object());
  }
  static int ParticlesOf(Handle<VFX> effect) { return effect->GetComponent<ParticleSystem>()->particleCount(); }

  Handle<VFXPlayer> player = Spawn<VFXPlayer>();
};

TEST_F(Effects, ADelayedEffectShowsLateAndWhereItsPositionIsByThen) {
  // Shared with the callback, which has to read the value written at 0.4 s, after the effect was
  // created and before its first particle.
  const auto where = MakeRef<Vec3>();
  const Handle<VFX> effect =
      player->CreateEffect(Effect("motion/late_sparks"),
                           {.updatePosition = {nullptr, [where](VisualEffectInfo& info) { info.position = *where; }}});
  Advance(0.4);
  EXPECT_EQ(ParticlesOf(effect), 0);
  *where = {3, 1, 0};
  Advance(0.2);
  EXPECT_GT(ParticlesOf(effect), 0);
  EXPECT_THAT(effect->position(), IsNear(*where));
  Advance(0.2);
  EXPECT_FALSE(effect->running() || effect->object()->activeSelf());
}

TEST_F(Effects, ALastingEffectRunsUntilItsPlayerStopsItAndReportsThatOnce) {
  const Handle<VFX> effect = player->CreateEffect(Effect("effects/Burning"), {});
  effect->object()->SetParent(player->object());
  int stops = 0;
  effect->VisualEffectStopped.Add(this, [&] { ++stops; });
  Advance(30);
  EXPECT_GT(ParticlesOf(effect), 0);
  // Takes the template, not the running copy. The StopEffect after it is a second stop and must
  // not raise the event again.
  player->DestroyEffect(Effect("effects/Burning"));
  effect->StopEffect();
  EXPECT_EQ(stops, 1);

  DestroyNow(player->object());
  EXPECT_TRUE(effect) << "back in the pool, it no longer hangs on its owner";
}

TEST_F(Effects, EveryEffectPlaysAndALongFightDoesNotGrowItsPool) {
  for (const std::string& path : Assets::PathsIn("effects", Template::StaticType())) {
    const Handle<VFX> effect = Effect(path);
    // Nothing below stops an effect by hand, so the in-use count can fall to 0 only for effects
    // that end by themselves.
    if (!effect || Contains(path, "parts/") || effect->effectTime < 0) continue;
    for (int i = 0; i < 24; ++i) {
      player->CreateEffect(effect, {});
      Advance(0.5);
    }
    Advance(4);
    // The starts come 0.5 s apart, so 6 objects cover about 3 s of overlap; 24 starts from so few
    // mean that objects are reused.
    EXPECT_LE(PoolOf(effect)->count(), 6) << path;
    EXPECT_EQ(PoolOf(effect)->inUseCount(), 0) << path;
  }
}

TEST_F(Effects, AnEffectIsStartedByNameAndAnUnknownOneStartsNothing) {
  VFXPlayer::CreateIndependentEffect("Nothing", {});
  // Checks two things at once: a null template gives an empty handle, and neither this call nor
  // the unknown name above left a VFX in the scene.
  EXPECT_FALSE(player->CreateEffect(nullptr, {}) || FindComponent<VFX>());
  VFXPlayer::CreateIndependentEffect("Explosion", {.position = {2, 0, 5}});
  EXPECT_THAT(FindComponent<VFX>()->position(), IsNear({2, 0, 5}));
}

TEST_F(Effects, AFloorEffectFollowsItsProjectileAndEndsWithIt) {
  const Handle<ProjectileVFXPlayer> shell = Spawn<ProjectileVFXPlayer>();
  shell->object()->SetActive(false);
  // Set while the shell is inactive, so that it is in place when the shell is activated.
  shell->floorEffect = Effect("effects/Warning");
  shell->object()->SetActive(true);
  shell->object()->SetPosition({4, 6, 2});
  RunFrames();
  const Handle<VFX> marker = FindComponent<VFX>();
  EXPECT_THAT(marker->position().WithY(0), IsNear({4, 0, 2}));
  shell->object()->SetActive(false);
  EXPECT_FALSE(marker->running());
}

TEST_F(Effects, AutoDestroyWaitsAnewAfterEachActivation) {
  const Handle<SceneObject> debris = Spawn<AutoDestroy>()->object();
  Advance(1.5);
  debris->SetActive(false);
  debris->SetActive(true);
  Advance(1.5);
  // This is 3 s after the spawn but 1.5 s after the second activation; a wait that had not started
  // over would have ended by now, since it takes less than 2.1 s.
  EXPECT_TRUE(debris);
  Advance(0.6);
  EXPECT_FALSE(debris);
}

TEST_F(Effects, DecorativeParticlesFollowZoomAndQuality) {
  const Handle<CameraGestureControl> rig = Spawn<CameraGestureControl>();
  const auto gate = Instantiate(Assets::LoadTemplate<ParticleEffectController>("effects/Fireflies"));
  const Handle<ParticleSystem> system = gate->GetComponent<ParticleSystem>();
  for (auto [zoom, on] : {std::pair(1.6f, false), {1.4f, true}, {1.5f, false}, {1.2f, true}}) {
    rig->OnZoomEnded.Invoke(zoom);
    // Read with no time passed since the zoom, so switching on has to fill the system at once and
    // switching off has to empty it. The limit lies above 1.4 and no higher than 1.5.
    EXPECT_EQ(system->particleCount() > 0, on) << zoom;
  }
  gate->HandleOnQualityLevelChange(GameQuantityLevel::Low);
  rig->OnZoomEnded.Invoke(1.1f);
  EXPECT_FALSE(system->isEmitting()) << "a zoom on the same side of the threshold changes nothing";
  // No new zoom event is needed: the last one, 1.1, is still below the limit, so the quality alone
  // brings the particles back.
  gate->HandleOnQualityLevelChange(GameQuantityLevel::Medium);
  EXPECT_TRUE(system->isEmitting());
}

TEST_F(Effects, GrassFreezesAtAMomentOfItsOwnOrRegrowsFromTwoCopies) {
  const auto first = Instantiate(Assets::LoadTemplate<ParticleSystem>("effects/StillGrass"));
  const auto second = Instantiate(Assets::LoadTemplate<ParticleSystem>("effects/StillGrass"));
  const auto growing = Instantiate(Assets::LoadTemplate<GrassController>("effects/GrowingGrass"));
  Advance(1);
  EXPECT_TRUE(first->isPaused());
  EXPECT_NE(first->GetParticles()[0].position, second->GetParticles()[0].position);
  for (int i = 0; i < 40; ++i) {
    Advance(1);
    EXPECT_TRUE(growing->GetComponentInChildren<ParticleSystem>()) << i;
  }
  // Regrowth has to make do with the two copies; 40 s of it may not add a child.
  EXPECT_EQ(growing->object()->childCount(), 2);
}

}  // namespace
}  // namespace tide
