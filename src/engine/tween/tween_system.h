#pragma once

#include "engine/scene/runtime.h"
#include "engine/tween/tween_node.h"

namespace tide {

/// Owns the run's tweens and advances those that play.
class TweenSystem : public System {
 public:
  bool defaultUnscaled = false;
  float timeScale = 1;

  /// One that is added during an update waits for the next.
  Handle<TweenNode> Add(const Ref<TweenNode>& node);
  List<Tween> Find(const std::function<bool(const TweenNode&)>& test) const;

  void OnPhase(Phase phase) override;

 private:
  List<Ref<TweenNode>> nodes_;
};

}  // namespace tide
