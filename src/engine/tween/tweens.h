#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace tide {

/// `Beyond360` turns through the Euler angles as they are given.
ENUM(RotateMode, Shortest, Beyond360);

/// Makes and finds tweens. Durations are in seconds.
namespace Tweens {

/// Moves any value. `target` is what the property belongs to.
Tween To(Handle<Object> target, TweenProperty property, TweenValue end, float duration);
/// Swings out by `punch` and settles back. `vibrato` is swings per second; `elasticity`, from 0 to 1, is how
/// far it swings to the other side.
Tween Punch(Handle<Object> target, TweenProperty property, TweenValue punch, float duration, int vibrato = 10,
            float elasticity = 1);
/// Along a Catmull-Rom curve from the present value through `points`, at an even speed.
Tween Path(Handle<Object> target, TweenProperty property, List<Vec3> points, float duration);

/// A number that belongs to nothing. These two die with the action's owner.
Tween Value(float from, float to, float duration, Action<float> onValue);
Tween DelayedCall(float seconds, Action<> action, bool unscaled = true);
TweenSequence Sequence();

// The target of these is the scene object.

Tween Move(Handle<SceneObject> object, Vec3 end, float duration);
Tween LocalMove(Handle<SceneObject> object, Vec3 end, float duration);
/// `axis` is 0, 1 or 2 for x, y or z.
Tween LocalMoveAxis(Handle<SceneObject> object, int axis, float end, float duration);
Tween MoveAlong(Handle<SceneObject> object, List<Vec3> points, float duration);
Tween Rotate(Handle<SceneObject> object, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Handle<SceneObject> object, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
/// `end` is one number or a `Vec3`.
Tween Scale(Handle<SceneObject> object, TweenValue end, float duration);
Tween ScaleAxis(Handle<SceneObject> object, int axis, float end, float duration);
Tween PunchScale(Handle<SceneObject> object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// By target or by id. Tweens within a sequence are not found.

List<Tween> Find(Handle<Object> target);
List<Tween> Find(const std::string& id);
void Kill(Handle<Object> target, bool complete = false);
void Kill(const std::string& id, bool complete = false);
void Complete(Handle<Object> target);
void Complete(const std::string& id);
void Rewind(const std::string& id);
void Play(const std::string& id);
bool IsTweening(Handle<Object> target);

/// Whether tweens made from now on ignore the time scale.
void SetDefaultUnscaled(bool unscaled);
/// Speeds up or slows down every tween, the unscaled ones too.
void SetTimeScale(float scale);
float timeScale();

}  // namespace Tweens
}  // namespace tide
