#pragma once

#include "engine/base/random.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/component.h"

namespace tide {

ENUM(ParticleStopBehavior, StopEmittingAndClear, StopEmitting);
/// With `Callback` a system raises `Stopped`.
ENUM(ParticleStopAction, None, Callback);
/// Where particles start and which way they fly: outwards from a sphere, its upper half or a level ring, up from
/// a disc or a box, or along +z. `spread` widens each direction into a cone.
ENUM(EmitterShape, Sphere, Dome, Ring, Disc, Box, Forward);

/// A number picked anew for each particle. In content: one number, or `[min, max]`.
struct FloatRange {
  REFLECTED_STRUCT(FloatRange)

  float min = 0;
  float max = 0;
};

/// A particle as it is now, in world space.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  /// In degrees.
  float rotation = 0;
  float size = 1;
  Color color;
};

/// Emits particles on scaled time; a `ParticleRenderer` on the same object draws them. A particle's path is a
/// formula of its age, so a system that nobody looks at costs only its births and deaths.
class ParticleSystem : public Component {
  REFLECTED(ParticleSystem, Component)

 public:
  /// Goes on after a pause, starts over after a stop, and leaves a system that is emitting alone.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  /// Fast-forwards and leaves the system paused.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);

  /// True until the last particle is gone; false while paused.
  bool isPlaying() const { return alive_ && !paused_; }
  bool isPaused() const { return alive_ && paused_; }
  bool isEmitting() const { return emitting_ && !paused_; }
  int particleCount() const { return births_.count(); }
  List<Particle> GetParticles() const;
  /// In the world: a box that the particles cannot have left.
  Bounds bounds() const;
  void CheckContent(ContentCheck& check) const override;

  /// Raised in the frame in which the system has neither particles left nor any to come.
  Event<> Stopped;
  ParticleStopAction stopAction = ParticleStopAction::None;
  /// With 0, each play differs.
  uint32_t randomSeed = 0;

  bool playOnEnable = true;
  bool loop = false;
  /// A looping system starts as if it had been running for long.
  bool prewarm = false;
  bool unscaledTime = false;
  float startDelay = 0;
  /// The length of a cycle: `burst` particles at its start, and `rate` a second throughout.
  float duration = 1;
  int burst = 0;
  float rate = 0;
  int maxParticles = 200;

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  Vec3 boxSize = Vec3::one;
  /// In degrees.
  float spread = 0;
  /// Particles stay behind when the object moves, rather than moving with it.
  bool worldSpace = false;

  FloatRange startLifetime{1, 1};
  FloatRange startSpeed;
  FloatRange startSize{1, 1};
  FloatRange startRotation;
  /// In degrees a second.
  FloatRange spin;
  /// One of these for each particle; white if there are none.
  List<Color> startColors;

  /// Downward acceleration.
  float gravity = 0;
  /// How fast the start speed dies away, per second.
  float drag = 0;
  /// Degrees a second about the vertical through the emitter.
  float orbit = 0;
  /// Factors over a particle's life, from 0 to 1.
  Curve sizeOverLife;
  Curve alphaOverLife;
  Gradient colorOverLife;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ParticleUpdater;

  struct Birth {
    double time;
    float lifetime;
    Vec3 origin;
    Vec3 offset;
    Vec3 velocity;
    float size;
    float rotation;
    float spin;
    Color color;
  };

  /// Calls `visit` with this system and, if asked, every active one below it.
  template <class Visit>
  void ForFamily(bool withChildren, Visit visit) {
    if (!withChildren) return visit(Handle<ParticleSystem>(this));
    for (Handle<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) visit(system);
  }
  void Restart();
  void Advance(double seconds);
  void EmitBetween(double from, double to);
  void Emit(double time);
  void Aim(Birth& birth);
  Particle Evaluate(const Birth& birth) const;
  void Update();

  List<Birth> births_;
  RandomGenerator random_;
  double clock_ = 0;
  /// The moment on `clock_` at which the first cycle begins.
  double startTime_ = 0;
  bool alive_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool listed_ = false;
};

}  // namespace tide
