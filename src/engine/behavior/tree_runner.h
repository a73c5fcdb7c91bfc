#pragma once

#include "engine/behavior/behavior_tree.h"

namespace tide {

/// One tick of one tree. A task may stop the tree from any hook; the runner then calls nothing more.
class TreeRunner {
 public:
  explicit TreeRunner(BehaviorTree& tree) : tree_(tree), run_(tree.run_) {}

  bool stopped() const { return tree_.run_ != run_; }
  /// Starts the task unless it is running, and runs it as far as it goes in this tick.
  TaskStatus Run(BehaviorTask& task);
  /// Ends a running task, after whatever runs below it.
  void End(BehaviorTask& task, TaskStatus status);

 private:
  TaskStatus Advance(BehaviorTask& task, bool justStarted);
  TaskStatus RunInTurn(ParentTask& parent);
  TaskStatus RunSideBySide(ParentTask& parent);
  /// False if the child still runs.
  bool RunChild(ParentTask& parent, int index);
  void EndChildren(ParentTask& parent);

  void CheckAborts(CompositeTask& composite);
  bool AnswerChanged(BehaviorTask& task, bool watchConditions);

  BehaviorTree& tree_;
  const int run_;
};

}  // namespace tide
