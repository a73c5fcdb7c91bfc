#pragma once

#include "game/units/states/unit_state_action.h"

namespace tide {

class BehaviorTree;

/// The one tree of that name. Logs an error and answers none if there is none, or more than one.
Handle<BehaviorTree> FindBehaviorTree(const List<Handle<BehaviorTree>>& trees, const std::string& behaviorName);

/// Runs one of the unit's behaviour trees for as long as its state lasts, and finishes when the tree ends.
class FsmStartBehaviourTree : public UnitStateAction {
  REFLECTED(FsmStartBehaviourTree, UnitStateAction)

 public:
  static constexpr bool LogBTTaskChanges = false;

  /// Empty for the default tree of the unit's row.
  std::string behaviourTreeName;

 protected:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void FindTree();
  Routine StartTree();
  void OnTreeEnded();

  Handle<BehaviorTree> tree_;
  RoutineHandle startRoutine_;
  /// Several states may share a tree; this says whose run it is.
  bool treeRunning_ = false;
};

}  // namespace tide
