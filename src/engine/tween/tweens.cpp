/*
 * Builds tweens around a property and hands each to the run's TweenSystem, which advances it from
 * then on. The scene object helpers only choose a getter and setter, and then go through To,
 * Punch, Path or Turn. These differ in the shape function that Shaped stores in the node: it maps
 * start, end and progress to a value. The bulk operations act on the separate list that Find
 * returns, so they do not walk the system's own list while changing tweens.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/tween_system.h"

namespace tide::Tweens {
namespace {

TweenSystem& Player() { return RunState<TweenSystem>(); }

Tween Shaped(Handle<Object> target, TweenProperty property, TweenValue end, float duration,
             PropertyTweenNode::Shape shape) {
  const auto node = MakeRef<PropertyTweenNode>(std::move(property), end, duration);
  node->shape = std::move(shape);
  return Tween(Player().Add(node)).SetTarget(target);
}

Tween OwnedLike(const detail::ActionBase& action, Tween tween) {
  return action.owner() ? tween.SetOwner(action.owner()) : tween;
}

/// How far out a punch is, from -1 to 1. Each swing is weaker than the one before.
float PunchOffset(float progress, int swings, float elasticity) {
  // Gives the far point of a swing: even swings go outwards, odd ones to the other side. Strength
  // falls in equal steps to 0 at the last swing, so the punch ends where it began. The division
  // needs at least two swings.
  const auto peak = [&](int swing) {
    if (swing < 0) return 0.0f;
    const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings - 1);
    return swing % 2 == 0 ? strength : -strength * elasticity;
  };
  // With 4 swings and elasticity 1 the peaks are 1, -2/3, 1/3 and 0. Progress 0.375 gives position
  // 1.5, halfway through swing 1; OutQuad makes that 0.75, and the offset is 1 - 1.667 * 0.75,
  // about -0.25.
  const float position = Clamp01(progress) * static_cast<float>(swings);
  // At progress 1 the position equals the number of swings. The cap keeps it in the last swing, at
  // its very end.
  const int swing = std::min(FloorToInt(position), swings - 1);
  return Lerp(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, position - static_cast<float>(swing)));
}

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  // The tangent at a point is half the way between its two neighbours, and a Bezier handle lies a
  // third of the tangent away, hence the division by 6.
  return CubicBezier(from, from + (to - before) / 6, to - (after - from) / 6, to, t);
}

/// A curve through points, as a value over the share of its length.
class EvenPath {
 public:
  // Walks the curve in 16 steps for each pair of points and keeps the running length beside each
  // sample. Needs at least one point; a single one gives a path that stays there.
  explicit EvenPath(const List<Vec3>& points) {
    constexpr int kSteps = 16;
    // The first and last segments lack an outer neighbour, so the end point stands in for it.
    const auto point = [&](int index) { return points[Clamp(index, 0, points.count() - 1)]; };
    samples_.Add(points.front());
    lengths_.Add(0);
    for (int i = 0; i + 1 < points.count(); ++i) {
      for (int step = 1; step <= kSteps; ++step) {
        const Vec3 sample = CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), float(step) / kSteps);
        lengths_.Add(lengths_.back() + Distance(samples_.back(), sample));
        samples_.Add(sample);
      }
    }
  }

  // Turns the share into a length and interpolates between the samples around it. With lengths 0,
  // 2 and 5, share 0.7 is length 3.5, halfway between the second and third samples.
  Vec3 At(float share) const {
    const float length = Clamp01(share) * lengths_.back();
    // Finds the first sample strictly beyond the length. The first length is 0, so `next` is at
    // least 1, and samples at equal lengths are skipped, so the interval below is never empty.
    const auto next = std::upper_bound(lengths_.begin(), lengths_.end(), length) - lengths_.begin();
    if (next >= samples_.count()) return samples_.back();
    return Lerp(samples_[next - 1], samples_[next], InverseLerp(lengths_[next - 1], lengths_[next], length));
  }

 private:
  List<Vec3> samples_;
  List<float> lengths_;
};

TweenValue ShortestTurn(TweenValue start, TweenValue end, float progress) {
  // Each axis turns by its signed difference and not towards the raw end value: from 350 to 10
  // degrees is a turn of 20, which finishes at 370.
  const Vec3 turn(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
  return start + TweenValue(turn) * progress;
}

using VectorGetter = Vec3 (SceneObject::*)() const;
using VectorSetter = void (SceneObject::*)(Vec3);

TweenProperty Placement(Handle<SceneObject> object, VectorGetter get, VectorSetter set) {
  return {[=] { return ((*object).*get)(); }, [=](Vec3 value) { ((*object).*set)(value); }};
}

TweenProperty Axis(Handle<SceneObject> object, VectorGetter get, VectorSetter set, int axis) {
  return {[=] { return ((*object).*get)()[axis]; },
          [=](float value) {
            // Reads the whole vector afresh at each write, so the other two axes keep their
            // current values and tweens on different axes of one object can run together.
            Vec3 vector = ((*object).*get)();
            vector[axis] = value;
            ((*object).*set)(vector);
          }};
}

TweenProperty PositionOf(Handle<SceneObject> object) {
  return Placement(object, &SceneObject::position, &SceneObject::SetPosition);
}

TweenProperty ScaleOf(Handle<SceneObject> object) {
  return Placement(object, &SceneObject::localScale, &SceneObject::SetLocalScale);
}

Tween Turn(Handle<SceneObject> object, TweenProperty angles, Vec3 degrees, float duration, RotateMode mode) {
  return Shaped(object, std::move(angles), degrees, duration, mode == RotateMode::Shortest ? ShortestTurn : nullptr);
}

}  // namespace

Tween To(Handle<Object> target, TweenProperty property, TweenValue end, float duration) {
  return Shaped(target, std::move(property), end, duration, nullptr);
}

Tween Punch(Handle<Object> target, TweenProperty property, TweenValue punch, float duration, int vibrato,
            float elasticity) {
  // A vibrato of 10 over half a second gives 5 swings. Short punches still get two, which
  // PunchOffset needs.
  const int swings = std::max(2, ToInt(static_cast<float>(vibrato) * duration));
  const auto shape = [=](TweenValue start, TweenValue, float progress) {
    return start + punch * PunchOffset(progress, swings, Clamp01(elasticity));
  };
  // PunchOffset already eases every swing, so the overall progress has to stay linear. The end
  // value is left empty because the shape ignores it.
  return Shaped(target, std::move(property), {}, duration, shape).SetEase(Ease::Linear);
}

Tween Path(Handle<Object> target, TweenProperty property, List<Vec3> points, float duration) {
  // The curve can only be built at the first evaluation, when the start value is known. It is then
  // kept, and later calls use it whatever start they pass.
  const auto shape = [points, path = std::optional<EvenPath>()](TweenValue start, TweenValue, float progress) mutable {
    if (!path) {
      // Puts the start in front unless the first point is already there, which would add a segment
      // without length. An empty list becomes the start alone.
      if (points.empty() || !Approximately(points.front(), Vec3(start))) points.Insert(0, Vec3(start));
      path.emplace(points);
    }
    return TweenValue(path->At(progress));
  };
  return Shaped(target, std::move(property), {}, duration, shape);
}

Tween Value(float from, float to, float duration, Action<float> onValue) {
  // The getter always answers `from`, since there is no object to read the number from.
  const TweenProperty number([from] { return from; }, onValue);
  return OwnedLike(onValue, Tween(Player().Add(MakeRef<PropertyTweenNode>(number, to, duration))));
}

Tween DelayedCall(float seconds, Action<> action, bool unscaled) {
  // SetUnscaled has to follow Add, which overwrites the flag with the system's default.
  return OwnedLike(action,
                   Tween(Player().Add(MakeRef<TweenNode>(seconds))).SetUnscaled(unscaled).OnStepComplete(action));
}

TweenSequence Sequence() { return TweenSequence(Player().Add(MakeRef<SequenceTweenNode>())); }

Tween Move(Handle<SceneObject> object, Vec3 end, float duration) {
  return To(object, PositionOf(object), end, duration);
}

Tween LocalMove(Handle<SceneObject> object, Vec3 end, float duration) {
  return To(object, Placement(object, &SceneObject::localPosition, &SceneObject::SetLocalPosition), end, duration);
}

Tween LocalMoveAxis(Handle<SceneObject> object, int axis, float end, float duration) {
  return To(object, Axis(object, &SceneObject::localPosition, &SceneObject::SetLocalPosition, axis), end, duration);
}

Tween MoveAlong(Handle<SceneObject> object, List<Vec3> points, float duration) {
  return Path(object, PositionOf(object), std::move(points), duration);
}

Tween Rotate(Handle<SceneObject> object, Vec3 degrees, float duration, RotateMode mode) {
  const TweenProperty angles = Placement(object, &SceneObject::eulerAngles, &SceneObject::SetEulerAngles);
  return Turn(object, angles, degrees, duration, mode);
}

Tween LocalRotate(Handle<SceneObject> object, Vec3 degrees, float duration, RotateMode mode) {
  const TweenProperty angles = Placement(object, &SceneObject::localEulerAngles, &SceneObject::SetLocalEulerAngles);
  return Turn(object, angles, degrees, duration, mode);
}

Tween Scale(Handle<SceneObject> object, TweenValue end, float duration) {
  return To(object, ScaleOf(object), end, duration);
}

Tween ScaleAxis(Handle<SceneObject> object, int axis, float end, float duration) {
  return To(object, Axis(object, &SceneObject::localScale, &SceneObject::SetLocalScale, axis), end, duration);
}

Tween PunchScale(Handle<SceneObject> object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, ScaleOf(object), punch, duration, vibrato, elasticity);
}

List<Tween> Find(Handle<Object> target) {
  // A tween without a target is passed over before the comparison.
  return Player().Find([&](const TweenNode& node) { return node.target && *node.target == target; });
}

List<Tween> Find(const std::string& id) {
  // An empty id finds nothing; otherwise it would match every tween whose own id is empty.
  return Player().Find([&](const TweenNode& node) { return !id.empty() && node.id == id; });
}

void Kill(Handle<Object> target, bool complete) {
  for (Tween tween : Find(target)) tween.Kill(complete);
}

void Kill(const std::string& id, bool complete) {
  for (Tween tween : Find(id)) tween.Kill(complete);
}

void Complete(Handle<Object> target) {
  for (Tween tween : Find(target)) tween.Complete();
}

void Complete(const std::string& id) {
  for (Tween tween : Find(id)) tween.Complete();
}

void Rewind(const std::string& id) {
  for (Tween tween : Find(id)) tween.Rewind();
}

void Play(const std::string& id) {
  for (Tween tween : Find(id)) tween.Play();
}

bool IsTweening(Handle<Object> target) {
  return Find(target).Any([](Tween tween) { return tween.IsPlaying(); });
}

void SetDefaultUnscaled(bool unscaled) { Player().defaultUnscaled = unscaled; }

// At zero or below, no tween gets a positive delta, so OnPhase advances none.
void SetTimeScale(float scale) { Player().timeScale = scale; }

float timeScale() { return Player().timeScale; }

}  // namespace tide::Tweens
