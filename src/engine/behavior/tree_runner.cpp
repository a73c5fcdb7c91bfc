/*
 * Carries one tick down the tree depth first. Run starts a task if it is not running, Advance
 * calls its hooks or goes on into its children, and End closes it once it has a result. Progress
 * between ticks is kept in the tasks themselves (status, tick of the last start, index of the last
 * started child), so a running branch resumes where it left off. Any hook may stop the tree, which
 * is why stopped() is asked again before the next step.
 */
#include "engine/behavior/tree_runner.h"

#include "engine/base/log.h"

namespace tide {

using enum TaskStatus;

TaskStatus TreeRunner::Run(BehaviorTask& task) {
  const bool starting = task.status_ != Running;
  if (starting) {
    task.status_ = Running;
    task.lastTick_ = tree_.tick_;
    if (tree_.logTaskChanges) Log::Info("{}: {} starts", tree_.behaviorName, task.className());
  }
  // Stands if Advance does not get as far as returning a value, so the task then fails.
  TaskStatus status = Failure;
  Guarded([&] { status = Advance(task, starting); });
  if (stopped()) return Inactive;
  if (status == Running) return Running;
  // Only Running and Success pass as they are; an OnUpdate that answers Inactive counts as
  // Failure.
  status = status == Success ? Success : Failure;
  End(task, status);
  return status;
}

void TreeRunner::End(BehaviorTask& task, TaskStatus status) {
  if (task.status_ != Running) return;
  // Set before any hook runs, so a nested End of the same task returns at the check above.
  task.status_ = status;
  if (ParentTask* parent = task.AsParent()) EndChildren(*parent);
  if (tree_.logTaskChanges) Log::Info("{}: {} ends with {}", tree_.behaviorName, task.className(), GetName(status));
  Guarded([&] { task.OnEnd(); });
}

void TreeRunner::EndChildren(ParentTask& parent) {
  for (const Ref<BehaviorTask>& child : parent.children) {
    if (child->status_ == Running) End(*child, Inactive);
  }
}

TaskStatus TreeRunner::Advance(BehaviorTask& task, bool justStarted) {
  if (justStarted) task.OnStart();
  if (stopped()) return Inactive;
  ParentTask* parent = task.AsParent();
  if (!parent) return task.OnUpdate();

  if (justStarted) {
    parent->childIndex_ = -1;
    // Results of an earlier run must not look finished to AnswerChanged. The tick of the last
    // start is kept, so a child already started in this tick is not started again.
    for (const Ref<BehaviorTask>& child : parent->children) child->status_ = Inactive;
  } else if (auto* composite = dynamic_cast<CompositeTask*>(parent)) {
    CheckAborts(*composite);
  } else if (auto* decorator = dynamic_cast<DecoratorTask*>(parent)) {
    if (decorator->CanReevaluate() && decorator->OnUpdate() == Failure) return decorator->OverrideStatus(Failure);
  }
  if (stopped()) return Inactive;
  return parent->CanRunParallelChildren() ? RunSideBySide(*parent) : RunInTurn(*parent);
}

bool TreeRunner::RunChild(ParentTask& parent, int index) {
  BehaviorTask& child = *parent.children[index];
  if (child.status_ != Running) {
    parent.childIndex_ = index;
    parent.OnChildStarted(index);
  }
  const TaskStatus status = Run(child);
  if (status == Running || stopped()) return false;
  parent.OnChildExecuted(index, status);
  return true;
}

TaskStatus TreeRunner::RunInTurn(ParentTask& parent) {
  const int last = parent.childIndex_;
  // Resumes the child left running by an earlier tick. If it finishes now, OnChildExecuted has
  // been told and the loop below picks the next one.
  if (last >= 0 && parent.children[last]->status_ == Running && !RunChild(parent, last)) return Running;
  while (parent.CanExecute()) {
    const int index = parent.CurrentChildIndex();
    // A child starts at most once a tick, which bounds the loop: if a repeated child starts and
    // finishes in tick 7, the parent stays Running and starts it again in tick 8.
    if (stopped() || parent.children[index]->lastTick_ == tree_.tick_ || !RunChild(parent, index)) return Running;
  }
  if (parent.childIndex_ < 0) return parent.StatusWithoutChildren();
  return parent.OverrideStatus(parent.children[parent.childIndex_]->status_);
}

TaskStatus TreeRunner::RunSideBySide(ParentTask& parent) {
  // Children that already run go first; after the loop below, newly started ones would run twice
  // in the tick.
  for (int i = 0; i < parent.children.count() && !stopped(); ++i) {
    if (parent.children[i]->status_ == Running) RunChild(parent, i);
  }
  while (!stopped() && parent.CanExecute()) {
    const int index = parent.CurrentChildIndex();
    const BehaviorTask& child = *parent.children[index];
    if (child.status_ == Running || child.lastTick_ == tree_.tick_) break;
    RunChild(parent, index);
  }
  return stopped() ? Inactive : parent.OverrideStatus(Running);
}

void TreeRunner::CheckAborts(CompositeTask& composite) {
  const bool watchOwn = HasFlag(composite.abort, AbortType::Self);
  for (int i = 0; i <= composite.childIndex_ && !stopped(); ++i) {
    if (!AnswerChanged(*composite.children[i], watchOwn)) continue;
    // Must come before the reset, since End skips a task that is not Running and its OnEnd would
    // be lost.
    EndChildren(composite);
    for (int later = i; later < composite.children.count(); ++later) composite.children[later]->status_ = Inactive;
    composite.OnConditionalAbort(i);
    return;
  }
}

/// Asks the watched conditions in a finished branch again.
bool TreeRunner::AnswerChanged(BehaviorTask& task, bool watchConditions) {
  if (task.status_ != Success && task.status_ != Failure) return false;
  ParentTask* parent = task.AsParent();
  if (!parent && !watchConditions) return false;

  auto* decorator = dynamic_cast<DecoratorTask*>(parent);
  if (dynamic_cast<ConditionalTask*>(&task) || (watchConditions && decorator && decorator->CanReevaluate())) {
    // Asks without storing the answer: status_ keeps the old result for the comparison, and an
    // answer of Running counts as a change too.
    task.OnStart();
    const TaskStatus answer = task.OnUpdate();
    task.OnEnd();
    return answer != task.status_;
  }
  if (auto* composite = dynamic_cast<CompositeTask*>(parent)) {
    if (!HasFlag(composite->abort, AbortType::LowerPriority)) return false;
    // A nested composite with LowerPriority has its conditions watched even if the outer one lacks
    // Self.
    watchConditions = true;
  }
  return parent &&
         parent->children.Any([&](const Ref<BehaviorTask>& child) { return AnswerChanged(*child, watchConditions); });
}

}  // namespace tide
