#pragma once

#include "engine/tween/tween.h"

namespace tide {

/// The timeline behind a `Tween`: its delay, loops and callbacks. By itself it only lets time pass.
class TweenNode : public Object {
 public:
  static constexpr double kEnd = std::numeric_limits<double>::infinity();

  explicit TweenNode(double loopDuration) : loopDuration_(std::max(loopDuration, 0.0)) {}

  Ease ease = Ease::OutQuad;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  bool playing = true;
  bool nested = false;
  std::string id;
  std::optional<Handle<Object>> target;
  std::optional<Handle<Object>> owner;
  Action<> onStart, onUpdate, onStepComplete, onComplete, onKill;

  /// Includes the delay, as `time` does.
  double totalDuration() const { return loops < 0 ? kEnd : delay + loopDuration_ * loops; }
  double time() const { return time_; }
  bool complete() const { return complete_; }
  bool dead() const { return dead_; }
  /// Whether something that it animates or belongs to is gone.
  virtual bool orphaned() const { return (target && !*target) || (owner && !*owner); }

  /// Shows the state at `time`, passing through the loops between. With `notify` it runs callbacks, and stops
  /// as soon as one of them kills or moves this tween.
  void Seek(double time, bool notify);
  void Rewind();
  void Kill(bool notify);

 protected:
  /// Shows the state at `progress`, which is eased, of one loop.
  virtual void Show(float /*progress*/, bool /*notify*/) {}
  /// Puts back the state from before the first `Show`.
  virtual void ShowStart() {}
  virtual void OnKilled(bool /*notify*/) {}

  /// Differs from its earlier values if the tween has been moved or killed since.
  int revision() const { return revision_; }

  double loopDuration_;

 private:
  bool runsBackwards() const { return loopType == LoopType::Yoyo && loop_ % 2 == 1; }
  void ShowLoop(double fraction, bool notify);
  bool EnterLoop(int loop, bool notify);
  bool Notify(Action<> action, bool notify);
  void Unwind();

  double time_ = 0;
  int loop_ = 0;
  int revision_ = 0;
  bool begun_ = false;
  bool complete_ = false;
  bool dead_ = false;
};

/// Moves one value from a start to an end.
class PropertyTweenNode : public TweenNode {
 public:
  using Shape = std::function<TweenValue(TweenValue start, TweenValue end, float progress)>;

  PropertyTweenNode(TweenProperty property, TweenValue end, float duration)
      : TweenNode(duration), property_(std::move(property)), end_(end) {}

  bool relative = false;
  /// A straight line unless set.
  Shape shape;

  void StartFrom(TweenValue start);
  void SwapEnds();

 protected:
  void Show(float progress, bool notify) override;
  void ShowStart() override { Show(0, false); }

 private:
  TweenProperty property_;
  std::optional<TweenValue> start_;
  TweenValue end_;
};

/// Plays other tweens, each from its own moment on.
class SequenceTweenNode : public TweenNode {
 public:
  SequenceTweenNode() : TweenNode(0) { ease = Ease::Linear; }

  /// `join` starts it together with the one last appended.
  void Add(const Ref<TweenNode>& node, bool join);
  bool orphaned() const override;

 protected:
  void Show(float progress, bool notify) override;
  void ShowStart() override;
  void OnKilled(bool notify) override;

 private:
  struct Item {
    Ref<TweenNode> node;
    double start = 0;
  };

  List<Item> items_;
  double position_ = 0;
};

}  // namespace tide
