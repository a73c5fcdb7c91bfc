/*
 * Moves tweens along their timelines. Seek turns a time into a loop and a fraction, shows the
 * eased result and runs callbacks between the steps. A property node shows it by setting a value,
 * a sequence node by seeking its children, so one call moves a whole tree. Each accepted seek,
 * rewind or kill raises a shared revision number, and code that has just run a callback stops when
 * that number has changed.
 */
#include "engine/tween/tween_node.h"

namespace tide {

void TweenNode::Seek(double time, bool notify) {
  if (dead_) return;
  if (orphaned()) return Kill(false);
  // A callback may drop the last other reference to this node.
  const Ref<TweenNode> keepAlive = RefTo(this);
  const int revision = ++revision_;
  time_ = std::min(time, totalDuration());
  // A sequence passes negative times to children whose turn has not come, and they end up here.
  if (time_ < delay) return Unwind();
  if (!std::exchange(begun_, true) && !Notify(onStart, notify)) return;

  const bool finished = time_ >= totalDuration();
  const double loopsPlayed = loopDuration_ > 0 ? (time_ - delay) / loopDuration_ : 0;
  // With delay 1, loops of 2 seconds and time 4, 1.5 loops are played: loop 1 at 0.5. A finished
  // tween shows the end of its last loop, not the start of one more.
  if (!EnterLoop(finished ? loops - 1 : FloorToInt(loopsPlayed), notify)) return;
  ShowLoop(finished || loopDuration_ <= 0 ? 1 : loopsPlayed - loop_, notify);
  if (revision != revision_ || !Notify(onUpdate, notify)) return;

  // Completion is announced only on the step that reaches it; seeking back clears the flag.
  if (std::exchange(complete_, finished) || !finished) return;
  playing = false;
  if (!Notify(onStepComplete, notify) || !Notify(onComplete, notify)) return;
  if (autoKill && !nested) Kill(notify);
}

void TweenNode::Rewind() {
  if (orphaned()) return Kill(false);
  ++revision_;
  time_ = 0;
  Unwind();
}

void TweenNode::Kill(bool notify) {
  // Set first, so that a kill from within `onKill` returns at once.
  if (std::exchange(dead_, true)) return;
  const Ref<TweenNode> keepAlive = RefTo(this);
  ++revision_;
  ExpireHandles();
  OnKilled(notify);
  if (notify && !orphaned()) onKill.SafeInvoke();
}

void TweenNode::ShowLoop(double fraction, bool notify) {
  // Mirrored before easing, so a Yoyo loop retraces its path. Children run no callbacks on the way
  // back.
  const float progress = static_cast<float>(runsBackwards() ? 1 - fraction : fraction);
  Show(Evaluate(ease, progress), notify && !runsBackwards());
}

bool TweenNode::EnterLoop(int loop, bool notify) {
  const int revision = revision_;
  while (loop_ < loop) {
    // Skipped loops are shown to their end, so callbacks of children inside them still run.
    ShowLoop(1, notify);
    if (revision != revision_ || !Notify(onStepComplete, notify)) return false;
    ++loop_;
    if (loopType == LoopType::Restart) ShowStart();
  }
  loop_ = loop;
  return true;
}

bool TweenNode::Notify(Action<> action, bool notify) {
  const int revision = revision_;
  if (notify) action.SafeInvoke();
  // Checked even without callbacks, since setting a value may also have removed the target.
  if (orphaned()) Kill(false);
  return revision == revision_;
}

void TweenNode::Unwind() {
  loop_ = 0;
  complete_ = false;
  // A tween that never began has changed nothing, so its property is left alone.
  if (std::exchange(begun_, false)) ShowStart();
}

void PropertyTweenNode::StartFrom(TweenValue start) {
  start_ = start;
  property_.set(start);
}

void PropertyTweenNode::SwapEnds() {
  const TweenValue present = property_.get();
  // A relative end becomes absolute: at 2 with an end of +3, it jumps to 5 and plays back to 2.
  StartFrom(std::exchange(relative, false) ? present + end_ : end_);
  end_ = present;
}

void PropertyTweenNode::Show(float progress, bool) {
  // Read at the first show, so a tween in a sequence starts from what earlier ones left.
  if (!start_) start_ = property_.get();
  const TweenValue start = *start_;
  const TweenValue end = relative ? start + end_ : end_;
  if (shape) {
    property_.set(shape(start, end, progress));
  } else {
    // Avoids rounding at the end value.
    property_.set(progress == 1 ? end : start + (end - start) * progress);
  }
}

void SequenceTweenNode::Add(const Ref<TweenNode>& node, bool join) {
  node->nested = true;
  // An endless child would make the sequence's loop infinitely long.
  if (node->loops < 0) node->loops = 1;
  // After a 2-second tween, an appended 1-second one starts at 2; a 3-second one joined to it also
  // starts at 2, and the loop grows to 5.
  const double start = join && !items_.empty() ? items_.back().start : loopDuration_;
  items_.Add({node, start});
  loopDuration_ = std::max(loopDuration_, start + node->totalDuration());
}

bool SequenceTweenNode::orphaned() const {
  return TweenNode::orphaned() || items_.Any([](const Item& item) { return item.node->orphaned(); });
}

void SequenceTweenNode::Show(float progress, bool notify) {
  const double position = loopDuration_ * Clamp01(progress);
  const bool backwards = position < std::exchange(position_, position);
  const int startRevision = revision();
  for (int i = 0; i < items_.count() && revision() == startRevision; ++i) {
    // Going back, the last child goes first, so where two share a property the earlier one writes
    // last.
    const auto [node, start] = items_[backwards ? items_.count() - 1 - i : i];
    if (position < start + node->totalDuration()) {
      node->Seek(position - start, notify);
    } else if (!node->complete()) {
      node->Seek(kEnd, notify);
    }
  }
}

void SequenceTweenNode::ShowStart() {
  position_ = 0;
  // In reverse, so the earliest start value of a shared property is the one that remains.
  for (int i = items_.count() - 1; i >= 0; --i) items_[i].node->Rewind();
}

void SequenceTweenNode::OnKilled(bool notify) {
  // Iterates over a copy, because an `onKill` callback may change the list.
  for (const Item& item : items_.Copy()) item.node->Kill(notify);
}

}  // namespace tide
