#pragma once

#include "engine/base/task.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_value.h"

namespace tide {

class TweenNode;

ENUM(LoopType, Restart, Yoyo);

/// A handle to an animation made by one of the functions in tweens.h. The animation plays from the next tween
/// update and is killed when it completes. An empty or dead handle is harmless and tests false.
///
///   Tweens::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Chest::Open});
class Tween {
 public:
  Tween() = default;
  Tween(std::nullptr_t) {}
  explicit Tween(Handle<TweenNode> node) : node_(node) {}

  // Settings, to be made before it plays or joins a sequence.

  /// `OutQuad` unless set; `Linear` for a sequence.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// A negative count never ends.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled(bool unscaled = true) const;
  /// The end value is added to the start value.
  Tween SetRelative(bool relative = true) const;
  /// Applies `start` now. Otherwise the start value is read when the tween starts.
  Tween From(TweenValue start) const;
  /// Applies the end value now, and plays back to the present one.
  Tween From() const;
  /// False keeps it after it completes, to be rewound or restarted.
  Tween SetAutoKill(bool autoKill) const;
  Tween SetId(std::string id) const;
  /// What `Tweens::Kill` finds it by. It dies without any callback once its target or owner is gone.
  Tween SetTarget(Handle<Object> target) const;
  Tween SetOwner(Handle<Object> owner) const;

  // Each holds one callback, which may create, restart and kill tweens.

  Tween OnStart(Action<> action) const;
  Tween OnUpdate(Action<> action) const;
  /// At the end of every loop.
  Tween OnStepComplete(Action<> action) const;
  Tween OnComplete(Action<> action) const;
  /// Also after a normal end.
  Tween OnKill(Action<> action) const;

  // Controls. A tween within a sequence leaves them to the sequence.

  Tween Play() const;
  Tween Pause() const;
  /// Back to before its delay, paused.
  void Rewind() const;
  void Restart() const;
  /// Seconds after the delay. Runs no callbacks.
  void Goto(float seconds, bool andPlay = false) const;
  /// Applies the end state and runs the callbacks on the way, at once. An endless tween has no end.
  void Complete() const;
  void Kill(bool complete = false) const;

  explicit operator bool() const { return IsActive(); }
  bool IsActive() const { return static_cast<bool>(node_); }
  bool IsPlaying() const;
  bool IsComplete() const;
  /// With its delay and all loops; 0 once it is dead.
  float duration() const;
  Wait WaitForKill() const;

  bool operator==(const Tween&) const = default;

 protected:
  friend class TweenSequence;
  Handle<TweenNode> node_;
};

/// Tweens, pauses and calls on one timeline. It dies with the target of any tween in it.
class TweenSequence : public Tween {
 public:
  using Tween::Tween;

  /// After everything so far. An empty handle adds nothing.
  TweenSequence Append(Tween tween) const;
  /// Together with what was last appended.
  TweenSequence Join(Tween tween) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence AppendCallback(Action<> action) const;
};

}  // namespace tide
