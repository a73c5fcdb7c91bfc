/*
 * Builds behaviour trees from authored text, ticks them by hand and compares the diary that their
 * tasks write. A Chore leaves its mark on each update, Holds and While read a condition, and the
 * alarm board supplies the variable that the conditions are bound to. Play ties these together: it
 * ticks a copied tree through a pattern of alarms and empties the diary it answers with, so that
 * one play does not run into the next.
 */
#include "engine/behavior/behavior_tree.h"

#include "engine/behavior/blackboard.h"
#include "support/authoring.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
  std::string text;
};

/// Writes its id on each update, and "!" if it is broken off.
class Chore : public ActionTask {
  REFLECTED(Chore, ActionTask)

 public:
  std::string id;
  int ticks = 1;
  TaskStatus result = TaskStatus::Success;
  bool stopTree = false;

  // Set here and not at construction, so that a chore run again by a Repeater or a restart counts
  // afresh.
  void OnStart() override { left_ = ticks; }
  TaskStatus OnUpdate() override {
    RunState<Diary>().text += id;
    // This ends the tree within the call: OnEnd runs before left_ is counted down, still finds 1
    // and writes the "!".
    if (stopTree) tree()->DisableBehavior();
    return --left_ > 0 ? TaskStatus::Running : result;
  }
  void OnEnd() override { RunState<Diary>().text += left_ > 0 ? "!" : ""; }

 private:
  int left_ = 0;
};
REFLECT(Chore) {
  FIELD(id);
  FIELD(ticks);
  FIELD(result);
  FIELD(stopTree);
}

class Holds : public ConditionalTask {
  REFLECTED(Holds, ConditionalTask)

 public:
  SharedBool flag;
  TaskStatus OnUpdate() override { return flag.value() ? TaskStatus::Success : TaskStatus::Failure; }
};
REFLECT(Holds) { FIELD(flag); }

/// Runs its child as long as the condition in its field holds.
class While : public DecoratorTask {
  REFLECTED(While, DecoratorTask)

 public:
  Ref<ConditionalTask> condition;

  void OnStart() override { done_ = false; }
  bool CanExecute() override { return !done_ && OnUpdate() == TaskStatus::Success; }
  void OnChildExecuted(int, TaskStatus) override { done_ = true; }
  // Lets the tree ask OnUpdate again while the child is running; under a parent that watches, a
  // failure there breaks the child off.
  bool CanReevaluate() const override { return true; }
  // The condition is a field and not a child, so it is asked directly, and its own start and end
  // hooks are not called here.
  TaskStatus OnUpdate() override { return condition->OnUpdate(); }

 private:
  bool done_ = false;
};
REFLECT(While) { FIELD(condition); }

class AlarmBoard : public Blackboard {
  REFLECTED(AlarmBoard, Blackboard)

 public:
  bool ringing = false;
  bool Alarm() const { return ringing; }
  // Offers Alarm() by name, which is what <Alarm> in the trees below is bound to.
  List<Property> Properties() const override { return {{"Alarm", &AlarmBoard::Alarm}}; }
};
REFLECT(AlarmBoard) {}

class Tree : public RuntimeTest {
 protected:
  /// Ticks once for each of `alarms`, with the alarm ringing at a 1. Answers the diary, "|" after each tick.
  std::string Play(const std::string& root, std::string_view alarms) {
    const Handle<AlarmBoard> board = Spawn<AlarmBoard>();
    // A copy, as every tree in the game is.
    tree = Instantiate(Author<BehaviorTree>("root: " + root, board->object()));
    tree->BehaviorEnded.Add(this,
                            [](BehaviorTree& ended) { RunState<Diary>().text += GetName(ended.executionStatus()); });
    tree->EnableBehavior();
    for (char alarm : alarms) {
      // The copy has a board of its own; setting the authored one would not reach it.
      tree->GetComponent<AlarmBoard>()->ringing = alarm == '1';
      tree->Tick();
      RunState<Diary>().text += "|";
    }
    return std::exchange(RunState<Diary>().text, {});
  }

  Handle<BehaviorTree> tree;
};

TEST_F(Tree, StockTasksRunAsNamed) {
  // Each expected string is one play of three ticks. In the second Parallel case b ends in its
  // second tick, AlwaysFail makes that a failure, and a is broken off, hence ab|ab!Failure. The
  // Repeater without a count goes on from tick to tick rather than spinning within one.
  const std::pair<const char*, const char*> cases[] = {
      {"{Sequence: [Chore: {id: a}, Chore: {id: b, ticks: 2}, Chore: {id: c}]}", "ab|bcSuccess||"},
      {"{Sequence: [Chore: {id: a, result: Failure}, Chore: {id: b}]}", "aFailure|||"},
      {"{Selector: [Inverter: [Chore: {id: a}], Chore: {id: b}, Chore: {id: c}]}", "abSuccess|||"},
      {"{Parallel: [Chore: {id: a, ticks: 3}, Chore: {id: b, ticks: 2}]}", "ab|ab|aSuccess|"},
      {"{Parallel: [Chore: {id: a, ticks: 9}, AlwaysFail: [Chore: {id: b, ticks: 2}]]}", "ab|ab!Failure||"},
      {"{Repeater: {count: 2, do: [Chore: {id: a}]}}", "a|aSuccess||"},
      {"{Repeater: [AlwaysSucceed: Holds]}", "|||"},
      {"{Sequence: [Chore: {id: a, stopTree: true}, Chore: {id: b}]}", "a!Inactive|||"},
  };
  for (const auto& [root, expected] : cases) EXPECT_EQ(Play(root, "000"), expected) << root;
}

TEST_F(Tree, WatchedConditionsBreakOffARunningBranch) {
  const auto guarded = [](const std::string& abort) {
    return "{Selector: [Sequence: {abort: " + abort +
           ", do: [Holds: {flag: <Alarm>}, Chore: {id: a, ticks: 9}]}, Chore: {id: b, ticks: 9}]}";
  };
  EXPECT_EQ(Play(guarded("None"), "010"), "b|b|b|");
  // The alarm at the second tick breaks off b for a. This mode does not watch its own branch, so a
  // goes on when the alarm stops.
  EXPECT_EQ(Play(guarded("LowerPriority"), "010"), "b|!a|a|");
  // The other way round: the alarm's end breaks off a, but its return does not break off b.
  EXPECT_EQ(Play(guarded("Self"), "101"), "a|!b|b|");
  EXPECT_EQ(Play(guarded("Both"), "0101"), "b|!a|!b|!a|");
  EXPECT_EQ(Play("{Selector: {abort: Self, do: [While: {condition: {Holds: {flag: <Alarm>}}, do: [Chore: {id: a, "
                 "ticks: 9}]}, Chore: {id: b, ticks: 9}]}}",
                 "1001"),
            "a|!b|b|!a|");
}

TEST_F(Tree, MovesOnlyWhenTickedAndStopsWithItsObject) {
  Play("{Sequence: [Wait: {seconds: 0.5}, Chore: {id: a, ticks: 9}]}", "00");
  Advance(1);
  EXPECT_EQ(RunState<Diary>().text, "");
  EXPECT_THAT(BehaviorTree::RunningTrees(), ElementsAre(tree));
  // The half second has passed by now, so this tick starts a, which is then broken off as the
  // object is switched off.
  tree->Tick();
  tree->object()->SetActive(false);
  EXPECT_EQ(RunState<Diary>().text, "a!Inactive");
  EXPECT_THAT(BehaviorTree::RunningTrees(), testing::IsEmpty());
}

TEST_F(Tree, RunningTreesAreListedOnceInTheOrderInWhichTheyStarted) {
  List<Handle<BehaviorTree>> trees;
  for (int i = 0; i < 3; ++i) {
    trees.Add(Author<BehaviorTree>("root: {Chore: {id: a, ticks: 9}}", Spawn<AlarmBoard>()->object()));
    trees.back()->EnableBehavior();
  }
  trees[0]->EnableBehavior();
  trees[1]->DisableBehavior();
  // The copy that a tick walks keeps its room, not what it held.
  List<Handle<BehaviorTree>> ticking = {trees[1], trees[1], trees[1], trees[1]};
  BehaviorTree::CopyRunningTrees(ticking);
  EXPECT_THAT(ticking, ElementsAre(trees[0], trees[2]));
  trees[1]->EnableBehavior();
  BehaviorTree::CopyRunningTrees(ticking);
  // Started anew, the tree goes to the end and does not get its old place back.
  EXPECT_THAT(ticking, ElementsAre(trees[0], trees[2], trees[1]));
  EXPECT_THAT(BehaviorTree::RunningTrees(), ElementsAre(trees[0], trees[2], trees[1]));
}

TEST_F(Tree, RestartsWhenCompleteAndReadsItsVariablesAfresh) {
  tree = Author<BehaviorTree>(
      "{startWhenEnabled: true, restartWhenComplete: true, variables: {Go: true},"
      " root: {Sequence: [Holds: {flag: <Go>}, Chore: {id: a}]}}");
  // Each tick is a whole run, and only the two with Go true reach the chore; a true read once and
  // kept would give three.
  for (bool go : {true, false, true}) {
    tree->SetVariable("Go", go);
    tree->Tick();
  }
  EXPECT_EQ(RunState<Diary>().text, "aa");
}

TEST(TreeContent, MistakesAreRefused) {
  const auto check = [](const std::string& root) {
    return MistakesIn("components: {BehaviorTree: {variables: {Post: position}, root: " + root + "}, AlarmBoard: {}}");
  };
  EXPECT_THAT(check("{Sequence: [Holds: {flag: <Alarm>}, Wait: {seconds: Infinity}]}"), testing::IsEmpty());
  const std::pair<const char*, const char*> cases[] = {
      {"{Sequence: [Juggle]}", "Juggle"},
      {"{Wait: {minutes: 1}}", "minutes"},
      {"{While: {condition: {Holds: {flag: <Bell>}}, do: Wait}}", "Unknown variable Bell"},
      {"{Holds: {flag: <Post>}}", "Post is not of the type"},
      {"{Inverter: [Wait, Wait]}", "exactly one child"},
  };
  // ElementsAre with one matcher also demands that there is no second mistake.
  for (const auto& [root, expected] : cases) EXPECT_THAT(check(root), ElementsAre(HasSubstr(expected)));
}

}  // namespace
}  // namespace tide
