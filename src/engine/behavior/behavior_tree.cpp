/*
 * Carries a tree from its variables through its ticks to its end. The first start binds the tasks'
 * parameters to `values_` and wakes the tasks; each tick then hands the root to a fresh
 * `TreeRunner`. Finishing, disabling and switching off all meet in `Stop`, which ends the tasks
 * and raises `BehaviorEnded`, except while a scene unloads or the game quits. A task may stop its
 * own tree in mid-tick, so `Tick` asks the runner about that before it stops the tree itself.
 */
#include "engine/behavior/behavior_tree.h"

#include "engine/behavior/blackboard.h"
#include "engine/behavior/task_walk.h"
#include "engine/behavior/tree_runner.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace tide {
namespace {

/// In the order in which they started; a tree is listed once, while it runs.
struct EnabledTrees {
  List<Handle<BehaviorTree>> trees;
};

/// "object" and "position" declare a variable that starts without one.
SharedValue FirstValue(const Json& json) {
  if (json.isBool()) return json.AsBool();
  if (json.isNumber()) return json.isInteger() ? SharedValue(json.AsInt()) : SharedValue(json.AsFloat());
  if (json.isArray()) return FromJsonTree<Vec3>(json);
  // These two words are tested before the general text case, so a text variable cannot start as
  // either of them.
  if (json == Json("object")) return Handle<SceneObject>();
  if (json == Json("position")) return Vec3::infinity;
  return json.isText() ? SharedValue(json.AsText()) : SharedValue();
}

}  // namespace

REFLECT(BehaviorTree) {
  FIELD(behaviorName);
  FIELD(startWhenEnabled);
  FIELD(restartWhenComplete);
  FIELD(variables_);
  FIELD(root_);
  SHORTHAND(ReadShortForm);
}

List<Handle<BehaviorTree>> BehaviorTree::RunningTrees() { return RunState<EnabledTrees>().trees; }

void BehaviorTree::CopyRunningTrees(List<Handle<BehaviorTree>>& into) {
  const List<Handle<BehaviorTree>>& trees = RunState<EnabledTrees>().trees;
  into.assign(trees.begin(), trees.end());
}

Map<std::string, TreeVariable> BehaviorTree::MakeVariables() const {
  Map<std::string, TreeVariable> variables;
  for (const auto& [variableName, json] : variables_) variables[variableName].value = FirstValue(json);
  for (const Handle<Blackboard>& board : GetComponents<Blackboard>()) {
    for (const Blackboard::Property& property : board->Properties()) {
      // Replaces a variable of the tree with the same name. The sample only tells the type; `read`
      // is called on each use, so tasks see the board's present value.
      variables[property.name] = {property.sample, [board, read = property.read] { return read(*board); }};
    }
  }
  return variables;
}

void BehaviorTree::Prepare() {
  // Once in the tree's life: the tasks keep pointers into `values_`, and filling it again would
  // also lose what `SetVariable` stored.
  if (std::exchange(prepared_, true)) return;
  values_ = MakeVariables();
  if (!root_) return;
  WalkTasks(
      *root_, [this](BehaviorTask& task) { task.tree_ = this; },
      [this](SharedBase& shared) { shared.Bind(values_.Find(shared.variableName())); });
}

void BehaviorTree::WakeTasks(BehaviorTask& task) {
  Guarded([&] { task.OnWake(); });
  if (ParentTask* parent = task.AsParent()) {
    for (const Ref<BehaviorTask>& child : parent->children) WakeTasks(*child);
  }
}

void BehaviorTree::EnableBehavior() {
  if (running_ || !root_ || !object()->activeInHierarchy()) return;
  Prepare();
  running_ = true;
  executionStatus_ = TaskStatus::Running;
  RunState<EnabledTrees>().trees.Add(this);
  // `running_` is already set, so if this leads to `OnEnable`, the `EnableBehavior` there returns
  // at once and the tree is not listed twice.
  SetEnabled(true);
  if (!std::exchange(tasksWoken_, true)) WakeTasks(*root_);
}

void BehaviorTree::DisableBehavior() {
  if (running_) Stop(TaskStatus::Inactive);
}

void BehaviorTree::Stop(TaskStatus status) {
  // The state changes before any task or listener is called: a `DisableBehavior` from `OnEnd` then
  // does nothing, and a listener can read the final status or enable the tree again.
  ++run_;
  running_ = false;
  executionStatus_ = status;
  RunState<EnabledTrees>().trees.Remove(Handle<BehaviorTree>(this));
  // What the tasks and listeners would reach for is going too.
  if (Scenes::unloading() || Runtime::Current().quitting()) return;
  TreeRunner(*this).End(*root_, TaskStatus::Inactive);
  BehaviorEnded.SafeInvoke(*this);
}

void BehaviorTree::Tick() {
  // `running_` is tested first; the other way round, a tick on a stopped tree would leave
  // `ticking_` set and block all later ones. A task that ticks its own tree gets no nested run.
  if (!running_ || std::exchange(ticking_, true)) return;
  ++tick_;
  TreeRunner runner(*this);
  const TaskStatus status = runner.Run(*root_);
  ticking_ = false;
  // With `restartWhenComplete` the tree stays listed and running, and `BehaviorEnded` is not
  // raised between rounds.
  if (!runner.stopped() && status != TaskStatus::Running && !restartWhenComplete) Stop(status);
}

SharedValue BehaviorTree::GetVariable(const std::string& variableName) {
  Prepare();
  const TreeVariable* variable = values_.Find(variableName);
  return !variable ? SharedValue() : variable->read ? variable->read() : variable->value;
}

void BehaviorTree::SetVariable(const std::string& variableName, SharedValue value) {
  Prepare();
  // For a blackboard's property this changes only the stored value, which reads pass over in
  // favour of `read`.
  values_[variableName].value = std::move(value);
}

void BehaviorTree::OnEnable() {
  if (startWhenEnabled) EnableBehavior();
}

void BehaviorTree::OnDisable() { DisableBehavior(); }

}  // namespace tide
