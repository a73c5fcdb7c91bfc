/*
 * Runs a behaviour tree while a state lasts. `OnEnter` finds the tree and schedules `StartTree`,
 * which a frame later hands over the command's target and enables it. `treeRunning_` is set there
 * and cleared by whichever comes first, the tree's end or the exit, so a run is closed only once.
 */
#include "game/units/states/fsm_start_behaviour_tree.h"

#include "engine/behavior/behavior_tree.h"
#include "game/data/entities/entity_config.h"
#include "game/world/units/unit.h"

namespace tide {

Handle<BehaviorTree> FindBehaviorTree(const List<Handle<BehaviorTree>>& trees, const std::string& behaviorName) {
  const auto named = trees.Where([&](Handle<BehaviorTree> tree) { return tree->behaviorName == behaviorName; });
  if (named.count() == 1) return named.front();
  if (named.empty()) {
    Log::Error("Behaviour tree {} not found", behaviorName);
  } else {
    Log::Error("{} names more than one behaviour tree", behaviorName);
  }
  return nullptr;
}

REFLECT(FsmStartBehaviourTree) { FIELD(behaviourTreeName); }

void FsmStartBehaviourTree::OnEnter() {
  if (!unit()->behaviourEnabled()) return;
  FindTree();
  if (!tree_) return;
  tree_->logTaskChanges = LogBTTaskChanges;
  startRoutine_ = tree_->StartRoutine(StartTree());
}

void FsmStartBehaviourTree::FindTree() {
  const std::string& wanted = behaviourTreeName.empty() ? unit()->entityConfig()->defaultBT : behaviourTreeName;
  // Entering again with the same tree keeps it, and does not subscribe a second time.
  if (tree_ && tree_->behaviorName == wanted) return;
  tree_ = FindBehaviorTree(unit()->behaviorTrees, wanted);
  if (tree_) tree_->BehaviorEnded.AddOnce(this, &FsmStartBehaviourTree::OnTreeEnded);
}

Routine FsmStartBehaviourTree::StartTree() {
  co_await NextFrame();
  // An entity goes before a position; with neither, the target keeps its earlier value.
  if (const Handle<Entity> target = unit()->commandTargetEntity()) {
    unit()->behaviourTarget->SetValue(target);
  } else if (unit()->commandTargetPosition().isFinite()) {
    unit()->behaviourTarget->SetValue(unit()->commandTargetPosition());
  }
  treeRunning_ = true;
  tree_->EnableBehavior();
}

void FsmStartBehaviourTree::OnTreeEnded() {
  // Ends that come while this action has no run, such as another state's, are ignored.
  if (std::exchange(treeRunning_, false)) Finish();
}

void FsmStartBehaviourTree::OnUpdate() {
  // A unit that is fading out decides nothing more.
  if (unit()->isDead()) OnExit();
}

void FsmStartBehaviourTree::OnExit() {
  // Leaving before the next frame must also cancel the start that is still waiting.
  startRoutine_.Stop();
  if (std::exchange(treeRunning_, false) && tree_) tree_->DisableBehavior();
}

}  // namespace tide
