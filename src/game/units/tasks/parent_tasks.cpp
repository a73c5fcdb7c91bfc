// The game's own tasks with children. Neither fails because a child does.

#include "engine/behavior/behavior_task.h"

namespace tide {

using enum TaskStatus;

/// Runs its child if its condition holds, and fails otherwise: in a `Selector`, what follows it is the else branch.
class IfElse : public DecoratorTask {
  REFLECTED(IfElse, DecoratorTask)

 public:
  void OnWake() override {
    if (conditionalTask) conditionalTask->OnWake();
  }
  void OnStart() override {
    if (conditionalTask) conditionalTask->OnStart();
  }
  bool CanExecute() override {
    if (std::exchange(checkConditionalTask_, false)) OnUpdate();
    return !conditionalTaskFailed_ && (executionStatus_ == Inactive || executionStatus_ == Running);
  }
  TaskStatus OnUpdate() override {
    const TaskStatus answer = conditionalTask ? conditionalTask->OnUpdate() : Failure;
    conditionalTaskFailed_ = answer == Failure;
    return answer;
  }
  void OnChildExecuted(int, TaskStatus childStatus) override { executionStatus_ = childStatus; }
  TaskStatus OverrideStatus(TaskStatus) override { return conditionalTaskFailed_ ? Failure : Success; }
  bool CanReevaluate() const override { return reevaluate.value(); }
  void OnEnd() override {
    executionStatus_ = Inactive;
    checkConditionalTask_ = true;
    conditionalTaskFailed_ = false;
    if (conditionalTask) conditionalTask->OnEnd();
  }
  void OnReset() override { conditionalTask = nullptr; }

  /// Asks the condition again while the child runs.
  SharedBool reevaluate;
  Ref<ConditionalTask> conditionalTask;

 private:
  TaskStatus executionStatus_ = Inactive;
  bool checkConditionalTask_ = true;
  bool conditionalTaskFailed_ = false;
};
REFLECT(IfElse) {
  FIELD(reevaluate);
  FIELD(conditionalTask);
}

/// Runs its children side by side, and succeeds once none is running.
class ParallelRunAll : public CompositeTask {
  REFLECTED(ParallelRunAll, CompositeTask)

 public:
  void OnWake() override { Rewind(); }
  bool CanRunParallelChildren() const override { return true; }
  bool CanExecute() override { return currentChildIndex_ < children.count(); }
  int CurrentChildIndex() const override { return currentChildIndex_; }
  void OnChildStarted(int childIndex) override {
    ++currentChildIndex_;
    executionStatus_[childIndex] = Running;
  }
  void OnChildExecuted(int childIndex, TaskStatus childStatus) override { executionStatus_[childIndex] = childStatus; }
  TaskStatus OverrideStatus(TaskStatus) override { return executionStatus_.Contains(Running) ? Running : Success; }
  void OnConditionalAbort(int) override { Rewind(); }
  void OnEnd() override { Rewind(); }

 private:
  void Rewind() {
    executionStatus_.assign(children.size(), Inactive);
    currentChildIndex_ = 0;
  }

  int currentChildIndex_ = 0;
  List<TaskStatus> executionStatus_;
};
REFLECT(ParallelRunAll) {}

}  // namespace tide
