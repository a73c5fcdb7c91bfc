/*
 * Ties a tween's life to scene objects: each guard sits on an object of its own under the manager
 * and checks its tween every frame.
 */
#include "game/ui/framework/tweens/tween_auto_kill_dependency.h"

namespace tide {

REFLECT(TweenAutoKillDependency) {}

void TweenAutoKillDependency::SetTarget(Tween tween, bool complete, Handle<SceneObject> animated) {
  if (!tween) return;
  targetTween_ = tween;
  sendCompleteCallback_ = complete;
  // Without an animated object the guard watches its own.
  StartRoutine(Watch(animated ? animated : object()));
}

Routine TweenAutoKillDependency::Watch(Handle<SceneObject> animated) {
  while (targetTween_ && animated) co_await NextFrame();
  // Destroying the guard runs OnTeardown, which kills a tween that is still going.
  Destroy(object());
}

REFLECT(TweenAutoKillDependencyManager) {}

Handle<TweenAutoKillDependency> TweenAutoKillDependencyManager::GetNewTweenAutoKillDependency() {
  return SceneObject::Create("Guard", object())->AddComponent<TweenAutoKillDependency>();
}

}  // namespace tide
