/*
 * Forwards calls on a tween handle to the node behind it, and does nothing when that node is gone.
 * Settings write to the node directly and return the handle for chaining. Controls and the
 * sequence builders first pass a filter that turns away nodes already held by a sequence, so a
 * sequence alone moves its children and no node gets two parents. Seeking, rewinding and killing
 * are then done by the node itself.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_node.h"

namespace tide {
namespace {

/// None for a tween that a sequence plays.
TweenNode* Controllable(Handle<TweenNode> node) { return node && !node->nested ? node.get() : nullptr; }

// An orphaned node is turned away because both forms of `From` touch the animated property at
// once.
PropertyTweenNode* WithProperty(Handle<TweenNode> node) {
  return node && !node->orphaned() ? node.As<PropertyTweenNode>().get() : nullptr;
}

// A sequence that held itself would recurse without end when sought.
void AddTo(Handle<TweenNode> sequence, const Ref<TweenNode>& node, bool join) {
  if (sequence && node && node != sequence.get()) sequence.As<SequenceTweenNode>()->Add(node, join);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (node_) node_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (node_) node_->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!node_) return *this;
  // Zero counts as one loop; a negative count stays and makes the total duration infinite.
  node_->loops = count == 0 ? 1 : count;
  node_->loopType = type;
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (node_) node_->unscaled = unscaled;
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  if (PropertyTweenNode* node = WithProperty(node_)) node->relative = relative;
  return *this;
}

Tween Tween::From(TweenValue start) const {
  if (PropertyTweenNode* node = WithProperty(node_)) node->StartFrom(start);
  return *this;
}

Tween Tween::From() const {
  if (PropertyTweenNode* node = WithProperty(node_)) node->SwapEnds();
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
  if (node_) node_->autoKill = autoKill;
  return *this;
}

Tween Tween::SetId(std::string id) const {
  if (node_) node_->id = std::move(id);
  return *this;
}

// An owner that is already set stays, so a second call replaces the target but not the owner.
Tween Tween::SetTarget(Handle<Object> target) const {
  if (!node_) return *this;
  // What it animates must still exist, whatever it is found by.
  if (!node_->owner) node_->owner = node_->target;
  node_->target = target;
  return *this;
}

Tween Tween::SetOwner(Handle<Object> owner) const {
  if (node_) node_->owner = owner;
  return *this;
}

Tween Tween::OnStart(Action<> action) const {
  if (node_) node_->onStart = action;
  return *this;
}

Tween Tween::OnUpdate(Action<> action) const {
  if (node_) node_->onUpdate = action;
  return *this;
}

Tween Tween::OnStepComplete(Action<> action) const {
  if (node_) node_->onStepComplete = action;
  return *this;
}

Tween Tween::OnComplete(Action<> action) const {
  if (node_) node_->onComplete = action;
  return *this;
}

Tween Tween::OnKill(Action<> action) const {
  if (node_) node_->onKill = action;
  return *this;
}

Tween Tween::Play() const {
  // A completed tween stays stopped until a rewind or a seek to an earlier time clears its
  // completion.
  if (TweenNode* node = Controllable(node_)) node->playing = !node->complete();
  return *this;
}

Tween Tween::Pause() const {
  if (TweenNode* node = Controllable(node_)) node->playing = false;
  return *this;
}

void Tween::Rewind() const {
  Pause();
  if (TweenNode* node = Controllable(node_)) node->Rewind();
}

void Tween::Restart() const {
  Rewind();
  Play();
}

void Tween::Goto(float seconds, bool andPlay) const {
  // Node time includes the delay: with a delay of 2, Goto(3) seeks 5. Reaching the end still kills
  // a tween with `autoKill`, so the next line looks the node up afresh.
  if (TweenNode* node = Controllable(node_)) node->Seek(node->delay + std::max(seconds, 0.0f), false);
  andPlay ? Play() : Pause();
}

void Tween::Complete() const {
  TweenNode* node = Controllable(node_);
  // Seeking a completed tween again would repeat its `onUpdate`.
  if (node && node->loops >= 0 && !node->complete()) node->Seek(TweenNode::kEnd, true);
}

void Tween::Kill(bool complete) const {
  if (complete) Complete();
  // Looked up only now, because completing may already have killed the node.
  if (TweenNode* node = Controllable(node_)) node->Kill(true);
}

bool Tween::IsPlaying() const { return node_ && node_->playing; }

bool Tween::IsComplete() const { return node_ && node_->complete(); }

float Tween::duration() const { return node_ ? static_cast<float>(node_->totalDuration()) : 0; }

Wait Tween::WaitForKill() const {
  // The condition holds its own copy of the handle, so it doesn't depend on this Tween object
  // living on. An empty handle meets it at once.
  return WaitUntil([node = node_] { return !node; });
}

TweenSequence TweenSequence::Append(Tween tween) const {
  AddTo(node_, RefTo(Controllable(tween.node_)), false);
  return *this;
}

TweenSequence TweenSequence::Join(Tween tween) const {
  AddTo(node_, RefTo(Controllable(tween.node_)), true);
  return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
  AddTo(node_, MakeRef<TweenNode>(seconds), false);
  return *this;
}

TweenSequence TweenSequence::AppendCallback(Action<> action) const {
  // A node of no length completes as soon as the sequence reaches its start, which runs the
  // action. A seek without callbacks passes over it silently.
  const Ref<TweenNode> call = MakeRef<TweenNode>(0);
  call->onComplete = action;
  AddTo(node_, call, false);
  return *this;
}

}  // namespace tide
