/*
 * Keeps only how each particle was born and works out its present state from its age when asked.
 * `ParticleUpdater` moves the playing systems on in the effects phase: `Advance` shifts the clock,
 * drops the dead and emits what falls due in the step. `Play` and `Stop` set the flags and list
 * the system with the updater, which drops it again once it is paused or finished.
 */
#include "engine/particles/particle_system.h"

#include "engine/assets/asset.h"
#include "engine/scene/runtime.h"

namespace tide {

/// Moves the playing particle systems on, once a frame.
class ParticleUpdater : public System {
 public:
  void Add(ParticleSystem& system) {
    // `listed_` mirrors membership in the list, so a second `Play` does not add the system twice.
    if (!std::exchange(system.listed_, true)) systems_.Add(&system);
  }
  uint64_t NextSeed() { return seeds_.Next(); }

  void OnPhase(Phase phase) override {
    if (phase != Phase::Effects) return;
    // The assignment inside the test clears `listed_` for each living system that is dropped, so
    // that a later `Add` takes it in again.
    systems_.RemoveAll(
        [](const Handle<ParticleSystem>& system) { return !system || !(system->listed_ = system->isPlaying()); });
    // By index: whoever hears of a stop may start systems.
    for (int i = 0, count = systems_.count(); i < count; ++i) {
      // The count was taken before the loop, so a system added by a listener gets its first update
      // in the next frame.
      ParticleSystem* system = systems_[i].get();
      if (system && system->isPlaying()) system->Update();
    }
  }

 private:
  List<Handle<ParticleSystem>> systems_;
  RandomGenerator seeds_;
};

RUNTIME_SYSTEM(ParticleUpdater);

namespace {

bool ReadRange(FloatRange& range, const Json& json, JsonReader&) {
  // The number 3 gives 3 to 3, and [2, 4] gives 2 to 4. An object returns false and leaves the
  // range untouched.
  if (json.isNumber()) range = {json.AsFloat(), json.AsFloat()};
  if (json.isArray()) range = {json.items()[0].AsFloat(), json.items()[1].AsFloat()};
  return !json.isObject();
}

float Pick(FloatRange range, RandomGenerator& random) { return random.Range(range.min, range.max); }

// A curve without keys leaves the value as it is.
float FactorAt(const Curve& curve, float life) { return curve.keys.empty() ? 1 : curve.Evaluate(life); }

}  // namespace

REFLECT(FloatRange) {
  FIELD(min);
  FIELD(max);
  SHORTHAND(ReadRange);
}

REFLECT(ParticleSystem) {
  FIELD(stopAction);
  FIELD(randomSeed);
  FIELD(playOnEnable);
  FIELD(loop);
  FIELD(prewarm);
  FIELD(unscaledTime);
  FIELD(startDelay);
  FIELD(duration);
  FIELD(burst);
  FIELD(rate);
  FIELD(maxParticles);
  FIELD(shape);
  FIELD(radius);
  FIELD(boxSize);
  FIELD(spread);
  FIELD(worldSpace);
  FIELD(startLifetime);
  FIELD(startSpeed);
  FIELD(startSize);
  FIELD(startRotation);
  FIELD(spin);
  FIELD(startColors);
  FIELD(gravity);
  FIELD(drag);
  FIELD(orbit);
  FIELD(sizeOverLife);
  FIELD(alphaOverLife);
  FIELD(colorOverLife);
}

void ParticleSystem::CheckContent(ContentCheck& check) const {
  // `EmitBetween` divides by the duration to count cycles.
  if (duration <= 0) check.Fail("A particle system's duration must be above 0");
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
  births_.clear();
  // `listed_` stays set, because the updater still holds the system until its next sweep.
  alive_ = emitting_ = paused_ = false;
}

void ParticleSystem::Play(bool withChildren) {
  ForFamily(withChildren, [](Handle<ParticleSystem> system) {
    if (!system->isActiveAndEnabled()) return;
    // Particles left over from an earlier run live on, since `clock_` is not reset. A paused
    // system only resumes.
    if (!system->emitting_ && !system->isPaused()) system->Restart();
    system->paused_ = false;
    RunState<ParticleUpdater>().Add(*system);
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForFamily(withChildren, [](Handle<ParticleSystem> system) { system->paused_ = system->alive_; });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForFamily(withChildren, [behavior](Handle<ParticleSystem> system) {
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) system->births_.clear();
    system->emitting_ = system->paused_ = false;
    // The updater has dropped a paused system. Listing it again lets its last particles die and
    // `Stopped` be raised.
    if (system->alive_) RunState<ParticleUpdater>().Add(*system);
  });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  ForFamily(withChildren, [seconds, restart](Handle<ParticleSystem> system) {
    if (restart) {
      system->births_.clear();
      system->Restart();
    }
    system->Advance(seconds);
    system->paused_ = system->alive_;
  });
}

void ParticleSystem::Restart() {
  // A fixed seed starts the same sequence of random numbers at each restart.
  random_ = RandomGenerator(randomSeed != 0 ? randomSeed : RunState<ParticleUpdater>().NextSeed());
  startTime_ = clock_ + startDelay;
  alive_ = emitting_ = true;
  if (loop && prewarm) Advance(startLifetime.max);
}

void ParticleSystem::Update() {
  Advance(unscaledTime ? Time::unscaledDelta() : Time::delta());
  if (emitting_ || !births_.empty()) return;
  // Cleared before the event, so that a listener can play the system again without its new state
  // being overwritten.
  alive_ = false;
  if (stopAction == ParticleStopAction::Callback) Stopped.SafeInvoke();
}

void ParticleSystem::Advance(double seconds) {
  const double from = clock_;
  clock_ += seconds;
  // The dead go first, which makes room under `maxParticles` for this step's births.
  births_.RemoveAll([&](const Birth& birth) { return birth.time + birth.lifetime <= clock_; });
  if (!emitting_) return;

  // What would be dead by now is never born.
  const double first = std::max({from, startTime_, clock_ - startLifetime.max}) - startTime_;
  // Both ends are seconds since `startTime_`. With a start at 10, lifetimes up to 2 and a looping
  // step from 10 to 15, only 3 to 5 is emitted. During the start delay `last` is negative and
  // nothing is.
  const double last = loop ? clock_ - startTime_ : std::min<double>(clock_ - startTime_, duration);
  EmitBetween(first, last);
  if (!loop && last >= duration) emitting_ = false;
}

void ParticleSystem::EmitBetween(double from, double to) {
  if (burst > 0) {
    // The start of the span counts and its end does not, so a burst on the border of two steps
    // happens once. Without looping, a span that ends at `duration` excludes the next cycle's
    // burst.
    for (double cycle = std::ceil(from / duration); cycle * duration < to; ++cycle) {
      for (int i = 0; i < burst; ++i) Emit(startTime_ + cycle * duration);
    }
  }
  if (rate <= 0) return;
  // Births keep their exact moments whatever the frame rate. At a rate of 10, the span from 0.25
  // to 0.5 yields numbers 3 and 4, born at 0.3 and 0.4; number 5 belongs to the next step.
  for (double number = std::ceil(from * rate); number < to * rate; ++number) Emit(startTime_ + number / rate);
}

void ParticleSystem::Emit(double time) {
  // A birth over the cap is lost, not put off.
  if (births_.count() >= maxParticles) return;
  Birth birth{};
  birth.time = time;
  // The draws share one generator, so changing their order changes what a given `randomSeed`
  // yields.
  birth.lifetime = Pick(startLifetime, random_);
  birth.size = Pick(startSize, random_);
  birth.rotation = Pick(startRotation, random_);
  birth.spin = Pick(spin, random_);
  birth.color = startColors.empty() ? Color::white : startColors[random_.Range(0, startColors.count())];
  Aim(birth);
  if (worldSpace) {
    const Mat4& toWorld = object()->localToWorld();
    // Freezing the emitter's place at birth is what leaves the particle behind. Otherwise offset
    // and velocity stay in the object's space, and `Evaluate` applies its present transform.
    birth.origin = toWorld.position();
    birth.offset = toWorld.MultiplyVector(birth.offset);
    birth.velocity = toWorld.MultiplyVector(birth.velocity);
  }
  // Written so that a particle whose lifetime is no number is never born.
  if (!(birth.time + birth.lifetime > clock_)) return;
  // Room at once for what a cycle keeps alive, at most the cap (all of it for particles without end, and
  // room for one where that is no number); a pooled system keeps it for its next use.
  if (births_.capacity() == 0) {
    const double alive = burst + std::ceil(rate * startLifetime.max);
    const double cap = std::max(1, maxParticles);
    births_.reserve(static_cast<size_t>(alive >= 1 ? std::min(alive, cap) : 1));
  }
  births_.Add(birth);
}

void ParticleSystem::Aim(Birth& birth) {
  Vec3 point = random_.InsideUnitSphere();
  const Vec2 flat = random_.InsideUnitCircle();
  Vec3 direction = Vec3::up;
  switch (shape) {
    case EmitterShape::Dome: point.y = std::fabs(point.y); [[fallthrough]];
    case EmitterShape::Sphere:
      // Taken from the point before scaling, so a radius of 0 still sends particles out in all
      // directions.
      direction = point.normalized();
      birth.offset = point * radius;
      break;
    case EmitterShape::Ring:
      direction = Vec3(flat.x, 0, flat.y).normalized();
      birth.offset = direction * radius;
      break;
    case EmitterShape::Disc: birth.offset = Vec3(flat.x, 0, flat.y) * radius; break;
    case EmitterShape::Box:
      birth.offset = boxSize * Vec3{random_.Value() - 0.5f, random_.Value() - 0.5f, random_.Value() - 0.5f};
      break;
    case EmitterShape::Forward:
      direction = Vec3::forward;
      birth.offset = Vec3(flat.x, flat.y, 0) * radius;
      break;
  }
  if (spread > 0) {
    // The tilt is made around +z, where two angles suffice, and then turned onto the shape's own
    // direction.
    const Vec2 tilt = random_.InsideUnitCircle() * spread;
    direction = Quat::FromToRotation(Vec3::forward, direction) * (Quat::Euler(tilt.x, tilt.y, 0) * Vec3::forward);
  }
  birth.velocity = direction * Pick(startSpeed, random_);
}

Particle ParticleSystem::Evaluate(const Birth& birth) const {
  const auto age = static_cast<float>(clock_ - birth.time);
  const float speedLeft = std::exp(-drag * age);
  // The distance flown under decaying speed. With a drag of 2 and an age of 1 it is about 0.43 of
  // the start velocity in place of 1. Without drag the formula would divide 0 by 0, so the age is
  // used.
  Vec3 offset = birth.offset + birth.velocity * (drag > 0 ? (1 - speedLeft) / drag : age);
  Vec3 velocity = birth.velocity * speedLeft;
  if (orbit != 0) offset = Quat::AngleAxis(orbit * age, Vec3::up) * offset;

  Particle particle;
  particle.position = worldSpace ? birth.origin + offset : object()->TransformPoint(offset);
  particle.velocity = worldSpace ? velocity : object()->localToWorld().MultiplyVector(velocity);
  // Applied after the transform, so gravity pulls down in the world however the object is turned.
  particle.position.y -= gravity * age * age / 2;
  particle.velocity.y -= gravity * age;
  particle.rotation = birth.rotation + birth.spin * age;

  const float life = age / birth.lifetime;
  particle.size = birth.size * FactorAt(sizeOverLife, life);
  particle.color = birth.color * colorOverLife.Evaluate(life);
  particle.color.a *= FactorAt(alphaOverLife, life);
  return particle;
}

List<Particle> ParticleSystem::GetParticles() const {
  // Sizes follow the height alone, so that stretching a beam lengthens it without making it thicker.
  const float scale = std::fabs(object()->lossyScale().y);
  List<Particle> particles;
  particles.reserve(births_.size());
  for (const Birth& birth : births_) particles.emplace_back(Evaluate(birth)).size *= scale;
  return particles;
}

Bounds ParticleSystem::bounds() const {
  const float lifetime = startLifetime.max;
  // A negative speed flies as far as a positive one, so the larger magnitude counts.
  const float flight = std::fmax(std::fabs(startSpeed.min), std::fabs(startSpeed.max)) * lifetime;
  const Vec3 box = shape == EmitterShape::Box ? boxSize : Vec3::zero;
  Bounds reach =
      Bounds{{}, box + Vec3::one * 2 * (radius + flight + startSize.max)}.Transformed(object()->localToWorld());
  // A fall covers half of this, but the box grows evenly up and down. With gravity 10 and lifetime
  // 2 the height gains 40, which is the fall of 20 on each side.
  reach.size.y += std::fabs(gravity) * lifetime * lifetime;
  if (worldSpace && !births_.empty()) reach.Encapsulate(Bounds{births_.front().origin, reach.size});
  return reach;
}

}  // namespace tide
