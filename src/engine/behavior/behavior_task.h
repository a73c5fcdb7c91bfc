#pragma once

#include "engine/behavior/shared.h"

namespace tide {

class BehaviorTree;
class ParentTask;

ENUM(TaskStatus, Inactive, Failure, Success, Running);

/// Whose running branch a composite's conditions break off when their answer changes: that of the composite
/// itself, those of its later siblings, or both.
FLAGS(AbortType, None = 0, Self = 1, LowerPriority = 2, Both = Self | LowerPriority);

/// A node of a behaviour tree. It lives as long as its tree. A hook that throws is logged and fails the task.
class BehaviorTask : public Record {
  REFLECTED(BehaviorTask, Record)

 public:
  /// Set before `OnWake`, also for a task that another one holds in a field.
  Handle<BehaviorTree> tree() const { return tree_; }
  /// The tree's object.
  Handle<SceneObject> owner() const;

  /// Once, when the tree first starts. A task held in a field is woken, started and ended by its holder.
  virtual void OnWake() {}
  /// Each time the task begins.
  virtual void OnStart() {}
  /// Each tick while it runs.
  virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
  /// When it has finished or is broken off.
  virtual void OnEnd() {}
  /// Restores its defaults.
  virtual void OnReset() {}

 private:
  friend class BehaviorTree;
  friend class TreeRunner;

  virtual ParentTask* AsParent() { return nullptr; }

  Handle<BehaviorTree> tree_;
  TaskStatus status_ = TaskStatus::Inactive;
  int lastTick_ = 0;
};

/// May run over several ticks.
class ActionTask : public BehaviorTask {
  REFLECTED(ActionTask, BehaviorTask)
};

/// Only tests: answers `Success` or `Failure`.
class ConditionalTask : public BehaviorTask {
  REFLECTED(ConditionalTask, BehaviorTask)
};

/// A task with children. While `CanExecute` holds, the tree starts the child at `CurrentChildIndex`.
class ParentTask : public BehaviorTask {
  REFLECTED(ParentTask, BehaviorTask)

 public:
  List<Ref<BehaviorTask>> children;

  /// Whether a further child is to be started.
  virtual bool CanExecute() = 0;
  virtual int CurrentChildIndex() const { return 0; }
  virtual bool CanRunParallelChildren() const { return false; }
  virtual void OnChildStarted(int childIndex) {}
  virtual void OnChildExecuted(int childIndex, TaskStatus childStatus) {}
  /// Its own status, given the last child's. A parallel parent is asked every tick, with `Running`.
  virtual TaskStatus OverrideStatus(TaskStatus status) { return status; }
  /// Its own status if it ran no child.
  virtual TaskStatus StatusWithoutChildren() { return TaskStatus::Failure; }
  /// Its running children were broken off, and it is to go on from that child.
  virtual void OnConditionalAbort(int childIndex) {}

 private:
  friend class TreeRunner;

  ParentTask* AsParent() final { return this; }

  /// The child that runs or ran last; -1 before the first.
  int childIndex_ = -1;
};

class CompositeTask : public ParentTask {
  REFLECTED(CompositeTask, ParentTask)

 public:
  AbortType abort = AbortType::None;
};

/// Has one child.
class DecoratorTask : public ParentTask {
  REFLECTED(DecoratorTask, ParentTask)

 public:
  /// If so, its `OnUpdate` is asked on each further tick of the child, and `Failure` breaks the child off.
  virtual bool CanReevaluate() const { return false; }
  void CheckContent(ContentCheck& check) const override;
};

}  // namespace tide
