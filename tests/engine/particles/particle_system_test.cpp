/*
 * Plays particle systems over simulated time and checks how many particles live, where they fly
 * and when a stop is reported. The fixture's system is stopped and emptied first, so each test
 * sets its values and then starts it with a play or a direct simulation. Stops are counted through
 * a callback that is attached only after that first clearing.
 */
#include "engine/particles/particle_system.h"

#include "support/runtime_test.h"

namespace tide {
namespace {

class Particles : public RuntimeTest {
 protected:
  Particles() {
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // Runs before the listener is added, so that the stop above is not counted.
    RunFrames();
    system->stopAction = ParticleStopAction::Callback;
    system->Stopped.Add(this, [this] { ++stops; });
  }

  Handle<ParticleSystem> system = Spawn<ParticleSystem>();
  int stops = 0;
};

TEST_F(Particles, ASystemEmitsItsBurstAndRateAndReportsOnceWhenTheLastIsGone) {
  system->burst = 5;
  system->rate = 10;
  system->startLifetime = {2, 2};
  system->Play();
  Advance(1.5);
  // The burst gives 5 and the rate 10, and with a lifetime of 2 none has died yet.
  EXPECT_EQ(system->particleCount(), 15);
  system->Pause();
  // Paused time must not age the particles: after the next second they are 2.5 seconds into the
  // play, and the last are still alive.
  Advance(5);
  system->Play();
  Advance(1);
  EXPECT_EQ(stops, 0);
  Advance(2);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(system->isPlaying());
}

TEST_F(Particles, AStopEitherLetsTheParticlesDieOrClearsThem) {
  system->loop = true;
  system->rate = 100;
  system->maxParticles = 30;
  system->Play();
  Advance(0.5);
  system->Stop();
  // Half a second at 100 would make 50, but the limit holds them at 30, and a plain stop removes
  // none.
  EXPECT_EQ(system->particleCount(), 30);
  system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system->particleCount(), 0);
  RunFrames();
  EXPECT_EQ(stops, 1);
}

TEST_F(Particles, ParticlesFlyAndFallAndStayBehindOnlyInWorldSpace) {
  system->burst = 1;
  system->shape = EmitterShape::Forward;
  system->startSpeed = {4, 4};
  system->gravity = 8;
  for (bool worldSpace : {false, true}) {
    system->worldSpace = worldSpace;
    system->object()->SetPosition(Vec3::zero);
    system->Simulate(0.5f);
    system->object()->SetPosition({10, 0, 0});
    // After half a second, speed 4 gives z = 2 and gravity 8 gives y = -1. The object moves only
    // afterwards, so x shows whether the particle went along.
    const Vec3 position = system->GetParticles()[0].position;
    EXPECT_THAT(position, IsNear({worldSpace ? 0.0f : 10.0f, -1, 2}));
    EXPECT_TRUE(system->bounds().Contains(position));
  }
}

TEST_F(Particles, ASeedRepeatsAPlayAndNoPlayTouchesTheGamesChance) {
  system->burst = 1;
  system->startSpeed = {1, 5};
  const auto flight = [&] {
    system->Simulate(0.5f);
    return system->GetParticles()[0].position;
  };
  Random::InitState(1);
  const float expected = Random::Value();
  // Puts the generator back to where the expected value was drawn, so a draw by any of the flights
  // below would change the last check.
  Random::InitState(1);
  EXPECT_NE(flight(), flight());
  system->randomSeed = 7;
  EXPECT_THAT(flight(), IsNear(flight()));
  EXPECT_EQ(Random::Value(), expected);
}

/// A particle whose lifetime is no number (a beam stretched to nothing at no speed) is never born, by a
/// burst or by a rate, and a burst whose lifetimes may have no end lives on: neither is an error.
TEST_F(Particles, AParticleWithoutANumberForALifetimeIsNeverBornAndOneWithoutEndLivesOn) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const struct {
    FloatRange lifetime;
    float rate;
    int count;
  } cases[] = {{{nan, nan}, 0, 0}, {{nan, nan}, 2, 0}, {{2, inf}, 0, 3}};
  for (const auto& [lifetime, rate, count] : cases) {
    // A new system each time, which has not yet made room for its particles.
    const Handle<ParticleSystem> fresh = Spawn<ParticleSystem>();
    fresh->burst = 3;
    fresh->rate = rate;
    fresh->startLifetime = lifetime;
    fresh->Play();
    Advance(3);
    // The third case is checked at 3 seconds, past its least lifetime of 2, and its whole burst
    // must still be alive.
    EXPECT_EQ(fresh->particleCount(), count) << lifetime.min << " to " << lifetime.max << ", rate " << rate;
  }
}

}  // namespace
}  // namespace tide
