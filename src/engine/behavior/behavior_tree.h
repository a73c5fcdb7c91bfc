#pragma once

#include "engine/behavior/behavior_task.h"
#include "engine/scene/component.h"

namespace tide {

/// A tree of tasks, authored in content (docs/simulation.md). It does nothing until `EnableBehavior`, and then
/// moves on only when it is ticked. Switching the component off disables it.
class BehaviorTree : public Component {
  REFLECTED(BehaviorTree, Component)

 public:
  /// The enabled trees, in the order in which they started. A copy, safe to tick.
  static List<Handle<BehaviorTree>> RunningTrees();
  /// The same into a list that keeps its room from one tick to the next.
  static void CopyRunningTrees(List<Handle<BehaviorTree>>& into);

  bool startWhenEnabled = false;
  /// Starts over on the next tick, in place of ending.
  bool restartWhenComplete = false;
  bool logTaskChanges = false;

 private:
  // What every tick reads, together beside the flags above: with every unit's tree ticking in one frame, each line
  // of a tree that a tick reads is read from memory.
  bool ticking_ = false;
  bool running_ = false;
  /// Changes whenever it stops, so that a tick in progress can tell.
  int run_ = 0;
  int tick_ = 0;
  Ref<BehaviorTask> root_;

 public:
  std::string behaviorName;

  /// The root has finished, or the running tree was disabled.
  Event<BehaviorTree&> BehaviorEnded;

  bool isRunning() const { return running_; }
  /// `Running` while it is enabled; then how the root ended, or `Inactive` if it was broken off.
  TaskStatus executionStatus() const { return executionStatus_; }
  const Ref<BehaviorTask>& root() const { return root_; }

  /// Binds the variables ahead of the first start.
  void Prepare();
  /// Starts at the root on the next tick. Does nothing if it runs already, or on an inactive object.
  void EnableBehavior();
  /// Ends the running tasks. May be called from inside a task.
  void DisableBehavior();
  /// Runs tasks until one is still running; no task begins twice in a tick.
  void Tick();

  /// Empty for an unknown name.
  SharedValue GetVariable(const std::string& variableName);
  void SetVariable(const std::string& variableName, SharedValue value);

  void CheckContent(ContentCheck& check) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class TreeRunner;

  static bool ReadShortForm(BehaviorTree& tree, const Json& json, JsonReader& reader);
  /// The tree's own variables and the blackboard's, each holding a value of its type.
  Map<std::string, TreeVariable> MakeVariables() const;
  void WakeTasks(BehaviorTask& task);
  void Stop(TaskStatus status);

  /// The tree's own variables with their first values.
  Map<std::string, Json> variables_;
  Map<std::string, TreeVariable> values_;
  TaskStatus executionStatus_ = TaskStatus::Inactive;
  bool prepared_ = false;
  bool tasksWoken_ = false;
};

}  // namespace tide
