/*
 * Advances the top-level tweens in the Tweens phase and afterwards drops those that died or became
 * nested.
 */
#include "engine/tween/tween_system.h"

namespace tide {

RUNTIME_SYSTEM(TweenSystem);

Handle<TweenNode> TweenSystem::Add(const Ref<TweenNode>& node) {
  node->unscaled = defaultUnscaled;
  nodes_.Add(node);
  return node;
}

List<Tween> TweenSystem::Find(const std::function<bool(const TweenNode&)>& test) const {
  List<Tween> found;
  for (const Ref<TweenNode>& node : nodes_) {
    if (!node->dead() && !node->nested && test(*node)) found.Add(Tween(node));
  }
  return found;
}

void TweenSystem::OnPhase(Phase phase) {
  if (phase != Phase::Tweens) return;
  // The count is fixed beforehand and the list shrinks only after the loop, so callbacks may add
  // tweens without disturbing the indices.
  for (int i = 0, count = nodes_.count(); i < count; ++i) {
    TweenNode& node = *nodes_[i];
    if (node.nested) continue;
    if (node.orphaned()) node.Kill(false);
    const float delta = (node.unscaled ? Time::unscaledDelta() : Time::delta()) * timeScale;
    if (!node.playing || delta <= 0) continue;
    // A tween whose step fails is killed, or it would run again next time.
    if (!Guarded([&] { node.Seek(node.time() + delta, true); })) node.Kill(false);
  }
  nodes_.RemoveAll([](const Ref<TweenNode>& node) { return node->dead() || node->nested; });
}

}  // namespace tide
