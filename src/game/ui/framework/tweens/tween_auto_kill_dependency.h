#pragma once

#include "engine/tween/tween.h"
#include "game/core/singleton.h"

namespace tide {

/// Guards one tween: kills it when the guard ends, and ends when the tween or the animated object does.
class TweenAutoKillDependency : public Component {
  REFLECTED(TweenAutoKillDependency, Component)

 public:
  void SetTarget(Tween tween, bool complete, Handle<SceneObject> animated = nullptr);

 protected:
  void OnTeardown() override { targetTween_.Kill(sendCompleteCallback_); }

 private:
  Routine Watch(Handle<SceneObject> animated);

  Tween targetTween_;
  bool sendCompleteCallback_ = false;
};

/// Holds the scene's guards, so that they end with it.
class TweenAutoKillDependencyManager : public Singleton<TweenAutoKillDependencyManager> {
  REFLECTED(TweenAutoKillDependencyManager, Singleton<TweenAutoKillDependencyManager>)

 public:
  Handle<TweenAutoKillDependency> GetNewTweenAutoKillDependency();
};

}  // namespace tide
