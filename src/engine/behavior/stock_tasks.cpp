// The tasks that every tree may use. Only content refers to them, without the "Task" of their names.

#include "engine/base/clock.h"
#include "engine/behavior/behavior_task.h"

namespace tide {

/// Runs its children in turn until one ends with the deciding status.
class InTurnTask : public CompositeTask {
  REFLECTED(InTurnTask, CompositeTask)

 public:
  void OnStart() override { OnConditionalAbort(0); }
  bool CanExecute() override { return !decided_ && next_ < children.count(); }
  int CurrentChildIndex() const override { return next_; }
  void OnChildExecuted(int childIndex, TaskStatus childStatus) override {
    next_ = childIndex + 1;
    decided_ = childStatus == decidingStatus();
  }
  void OnConditionalAbort(int childIndex) override {
    next_ = childIndex;
    decided_ = false;
  }

 protected:
  virtual TaskStatus decidingStatus() const = 0;

 private:
  int next_ = 0;
  bool decided_ = false;
};
REFLECT(InTurnTask) {}

/// Succeeds if all its children do.
class SequenceTask : public InTurnTask {
  REFLECTED(SequenceTask, InTurnTask)
  TaskStatus decidingStatus() const override { return TaskStatus::Failure; }
};
REFLECT(SequenceTask) {}

/// Succeeds with the first child that does.
class SelectorTask : public InTurnTask {
  REFLECTED(SelectorTask, InTurnTask)
  TaskStatus decidingStatus() const override { return TaskStatus::Success; }
};
REFLECT(SelectorTask) {}

/// Runs its children side by side. Fails as soon as one fails, and succeeds when all have.
class ParallelTask : public CompositeTask {
  REFLECTED(ParallelTask, CompositeTask)

 public:
  void OnStart() override { OnConditionalAbort(0); }
  bool CanRunParallelChildren() const override { return true; }
  bool CanExecute() override { return !failed_ && started_ < children.count(); }
  int CurrentChildIndex() const override { return started_; }
  void OnChildStarted(int childIndex) override { ++started_; }
  void OnChildExecuted(int childIndex, TaskStatus childStatus) override {
    ++finished_;
    failed_ = failed_ || childStatus == TaskStatus::Failure;
  }
  TaskStatus OverrideStatus(TaskStatus status) override {
    if (failed_) return TaskStatus::Failure;
    return finished_ == children.count() ? TaskStatus::Success : TaskStatus::Running;
  }
  void OnConditionalAbort(int childIndex) override {
    started_ = finished_ = 0;
    failed_ = false;
  }

 private:
  int started_ = 0;
  int finished_ = 0;
  bool failed_ = false;
};
REFLECT(ParallelTask) {}

/// Runs its child `count` times, or at 0 for ever.
class RepeaterTask : public DecoratorTask {
  REFLECTED(RepeaterTask, DecoratorTask)

 public:
  SharedInt count;
  SharedBool endOnFailure;
  SharedBool endOnSuccess;

  void OnStart() override {
    runs_ = 0;
    ended_ = false;
  }
  bool CanExecute() override { return !ended_; }
  void OnChildExecuted(int childIndex, TaskStatus childStatus) override {
    ended_ = ++runs_ == count.value() || (childStatus == TaskStatus::Failure ? endOnFailure : endOnSuccess).value();
  }

 private:
  int runs_ = 0;
  bool ended_ = false;
};
REFLECT(RepeaterTask) {
  FIELD(count);
  FIELD(endOnFailure);
  FIELD(endOnSuccess);
}

/// Runs its child once; subclasses change the answer.
class OnceTask : public DecoratorTask {
  REFLECTED(OnceTask, DecoratorTask)

 public:
  void OnStart() override { done_ = false; }
  bool CanExecute() override { return !done_; }
  void OnChildExecuted(int childIndex, TaskStatus childStatus) override { done_ = true; }
  TaskStatus OverrideStatus(TaskStatus status) override = 0;

 private:
  bool done_ = false;
};
REFLECT(OnceTask) {}

class InverterTask : public OnceTask {
  REFLECTED(InverterTask, OnceTask)
  TaskStatus OverrideStatus(TaskStatus status) override {
    return status == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
  }
};
REFLECT(InverterTask) {}

class AlwaysSucceedTask : public OnceTask {
  REFLECTED(AlwaysSucceedTask, OnceTask)
  TaskStatus OverrideStatus(TaskStatus status) override { return TaskStatus::Success; }
};
REFLECT(AlwaysSucceedTask) {}

class AlwaysFailTask : public OnceTask {
  REFLECTED(AlwaysFailTask, OnceTask)
  TaskStatus OverrideStatus(TaskStatus status) override { return TaskStatus::Failure; }
};
REFLECT(AlwaysFailTask) {}

/// Succeeds after some seconds of game time; `Infinity` waits until it is broken off.
class WaitTask : public ActionTask {
  REFLECTED(WaitTask, ActionTask)

 public:
  SharedFloat seconds = 1.0f;

  void OnStart() override { endTime_ = Time::now() + seconds.value(); }
  TaskStatus OnUpdate() override { return Time::now() >= endTime_ ? TaskStatus::Success : TaskStatus::Running; }

 private:
  double endTime_ = 0;
};
REFLECT(WaitTask) { FIELD(seconds); }

}  // namespace tide
