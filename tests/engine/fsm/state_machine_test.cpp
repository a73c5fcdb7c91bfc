/*
 * Runs state machines made from authored text and compares the order in which their hooks ran.
 * NoteHooks writes + on entering, ~ on updating and - on leaving, each with the state's name, and
 * may send an event or finish from within a hook. Machines in one test share the journal, so
 * TakeJournal empties it where earlier lines would get in the way. An event sent while a state is
 * being entered waits until the state's actions have all entered, yet is handled before the outer
 * SendEvent returns.
 */
#include "engine/fsm/state_machine.h"

#include "engine/fsm/enum_machine.h"
#include "support/authoring.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
  List<std::string> lines;
};

/// Writes its hooks into the journal, and sends events from them.
class NoteHooks : public StateAction {
  REFLECTED(NoteHooks, StateAction)

 public:
  std::string enter, update, exit;
  bool finish = false;
  bool switchOff = false;

 protected:
  void OnEnter() override {
    // The event is sent before finishing and switching off, but is taken only after this hook:
    // switched off meanwhile, the machine leaves A and does not get to Rest.
    Run("+", enter);
    if (finish) Finish();
    if (switchOff) machine()->SetEnabled(false);
  }
  void OnUpdate() override { Run("~", update); }
  void OnExit() override { Run("-", exit); }

 private:
  void Run(const char* hook, const std::string& event) {
    RunState<Journal>().lines.Add(hook + state().name);
    SendEvent(event);
  }
};
REFLECT(NoteHooks) {
  // RefersTo lets the content check refuse an event name that the machine does not know, as with
  // Sing below.
  FIELD(enter).RefersTo(kMachineEvents);
  FIELD(update);
  FIELD(exit);
  FIELD(finish);
  FIELD(switchOff);
}

/// Does nothing in its updates.
class Quiet : public StateAction {
  REFLECTED(Quiet, StateAction)
};
REFLECT(Quiet) {}

class Machine : public RuntimeTest {
 protected:
  /// Starts in Rest, which has no transitions of its own.
  static Handle<StateMachine> Make(const std::string& states) {
    // With the prefix To, the event ToA leads to state A with no transition written for it, unless
    // the current state has one of its own for that event.
    return Author<StateMachine>("{globalPrefix: To, states: {Rest: {actions: {NoteHooks: {}}}, " + states + "}}");
  }
  static std::string TakeJournal() { return Join(std::exchange(RunState<Journal>().lines, {}), " "); }
};

TEST_F(Machine, TakesEventsFromItsOwnHooksBeforeTheSendReturns) {
  // A state finishes when all its actions have, so one with none finishes at once, and one whose
  // NoteHooks#2 is unfinished stays. A state's own transition goes before the prefix: with ToRest:
  // B in A, that event leads to B.
  const std::pair<const char*, const char*> cases[] = {
      {"A: {actions: {NoteHooks: {enter: ToRest}, NoteHooks#2: {}}}", "-Rest +A +A -A -A +Rest"},
      {"A: {actions: {NoteHooks: {finish: true}}, on: {FINISHED: Rest}}", "-Rest +A -A +Rest"},
      {"A: {on: {FINISHED: Rest}}", "-Rest +Rest"},
      {"A: {actions: {NoteHooks: {finish: true}, NoteHooks#2: {}}, on: {FINISHED: Rest}}", "-Rest +A +A"},
      {"A: {actions: {NoteHooks: {enter: ToB, exit: ToRest}}}, B: {actions: {NoteHooks: {}}}",
       "-Rest +A -A +B -B +Rest"},
      // Having left A by the event, its finishing does not count for B.
      {"A: {actions: {NoteHooks: {enter: FINISHED, finish: true}}, on: {FINISHED: B}},"
       "B: {actions: {NoteHooks: {}}, on: {FINISHED: Rest}}",
       "-Rest +A -A +B"},
      {"A: {actions: {NoteHooks: {enter: ToRest}}, on: {ToRest: B}}, B: {actions: {NoteHooks: {}}}", "-Rest +A -A +B"},
      {"A: {actions: {NoteHooks: {switchOff: true, enter: ToRest}, NoteHooks#2: {}}}", "-Rest +A -A"},
  };
  for (const auto& [states, expected] : cases) {
    const Handle<StateMachine> machine = Make(states);
    machine->Start();
    TakeJournal();
    machine->SendEvent("ToA");
    EXPECT_EQ(TakeJournal(), expected) << states;
  }
}

TEST_F(Machine, AnEventFromAnUpdateEndsThatRoundOfUpdates) {
  Make("A: {actions: {NoteHooks: {finish: true}, NoteHooks#2: {update: ToRest}, NoteHooks#3: {}}}")->SetState("A");
  RunFrames();
  // The first action has finished and gets no update, the second sends ToRest from its update, and
  // the third is not updated any more: one ~A for three actions.
  EXPECT_EQ(TakeJournal(), "+A +A +A ~A -A -A -A +Rest");
}

TEST_F(Machine, UpdatesEachUnfinishedActionEveryFrameAndTakesAFinishMadeBetweenFrames) {
  const Handle<StateMachine> machine =
      Make("A: {actions: {NoteHooks: {}, Quiet: {}, NoteHooks#2: {}}, on: {FINISHED: Rest}}");
  machine->SetState("A");
  TakeJournal();
  RunFrames(2);
  // Two noting actions in two frames make four lines; Quiet holds the state open without writing.
  EXPECT_EQ(TakeJournal(), "~A ~A ~A ~A");
  const List<Ref<StateAction>>& actions = machine->states()[1].actions;
  actions[0]->Finish();
  actions[2]->Finish();
  RunFrames();
  EXPECT_EQ(TakeJournal(), "");
  actions[1]->Finish();
  RunFrames();
  EXPECT_EQ(TakeJournal(), "-A -A +Rest");
  // Takes this machine out of the frames, so that the next one writes alone.
  machine->SetEnabled(false);

  std::string many;
  for (int i = 1; i <= 8; ++i) many += fmt::format("NoteHooks#{}: {{}}, ", i);
  Make("A: {actions: {" + many + "}}")->SetState("A");
  TakeJournal();
  RunFrames();
  EXPECT_EQ(TakeJournal(), "~A ~A ~A ~A ~A ~A ~A ~A");
}

TEST_F(Machine, ReportsOnlyRealChanges) {
  const Handle<StateMachine> machine = Make("A: {}");
  List<std::string> changes;
  machine->StateChanged.Add(this, [&](const std::string& state) { changes.Add(state); });
  EXPECT_EQ(machine->activeStateName(), "");
  RunFrames();
  machine->SendEvent("ToNowhere");
  machine->SetState("Nowhere");
  machine->SendEvent("ToA");
  EXPECT_THAT(changes, ElementsAre("Rest", "A"));
}

TEST_F(Machine, StartsOverWhenSwitchedOnAgainAndCopiesHaveTheirOwnActions) {
  const Handle<StateMachine> machine = Make("A: {actions: {NoteHooks: {}}}");
  const Handle<StateMachine> copy = Instantiate(machine);
  machine->SetState("A");
  copy->SetState("A");
  machine->SetEnabled(false);
  machine->SendEvent("ToA");
  // Both machines enter A, but only one leaves it; the event sent to the disabled one is lost.
  EXPECT_EQ(TakeJournal(), "+A +A -A");
  Destroy(copy->object());
  machine->SetEnabled(true);
  RunFrames();
  EXPECT_EQ(machine->activeStateName(), "Rest");
  EXPECT_THAT(TakeJournal(), HasSubstr("-A"));
}

TEST_F(Machine, FindsItsStatesByNameAfterTheirListIsWrittenAgain) {
  const Handle<StateMachine> machine = Make("A: {actions: {NoteHooks: {}}}, B: {actions: {NoteHooks: {}}}");
  machine->SendEvent("ToA");
  machine->SendEvent("ToB");
  EXPECT_EQ(machine->activeStateName(), "B");
  const auto rewrite = [&](const char* states) {
    machine->SetEnabled(false);
    SetFieldValue(*machine, "states", Json::Parse(states));
    machine->SetEnabled(true);
    TakeJournal();
  };
  // The same number of states under other names, the first of two that share a name, and none at all.
  rewrite(R"([{"name": "Rest"}, {"name": "B"}, {"name": "A", "actions": [{"$type": "NoteHooks"}]}])");
  // A stood second and now stands third. Were the old positions kept, this would enter B, which
  // has no action to write a line.
  machine->SendEvent("ToA");
  EXPECT_EQ(machine->activeStateName(), "A");
  EXPECT_EQ(TakeJournal(), "+A");
  rewrite(R"([{"name": "Rest"}, {"name": "A", "actions": [{"$type": "NoteHooks"}]}, {"name": "A"}])");
  // Only the first A has an action, so +A tells which of the two was entered.
  machine->SendEvent("ToA");
  EXPECT_EQ(TakeJournal(), "+A");
  rewrite("[]");
  machine->SendEvent("ToA");
  EXPECT_EQ(machine->activeStateName(), "");
}

TEST_F(Machine, AnInstantLoopIsCutShort) {
  // Neither state has actions, so each finishes on entering and leads to the other without end.
  Make("A: {on: {FINISHED: B}}, B: {on: {FINISHED: A}}")->SendEvent("ToA");
  ExpectError("loops through state");
  RunFrames(2);
}

TEST(MachineContent, SharedStatesMergeAndMistakesAreRefused) {
  const std::string shared =
      "\n---\nasset: shared\nabstract: true\ncomponents: {StateMachine: {states: {Stun: {on: {Wake: Idle}}}}}";
  const auto check = [&](const std::string& fields) {
    return MistakesIn("use: shared\ncomponents: {StateMachine: {machineName: M, " + fields + "}}" + shared);
  };
  EXPECT_THAT(check("startState: Stun, states: {Idle: {actions: {NoteHooks: {enter: Wake}}}}"), testing::IsEmpty());
  // Without Idle, the shared Stun's Wake leads to a state that does not exist. Stun: null takes
  // the inherited state away, so it cannot be the start.
  const std::pair<const char*, const char*> cases[] = {
      {"states: {Rest: {}}", "unknown state Idle"},
      {"startState: Stun, states: {Idle: {}, Stun: null}", "Unknown start state Stun"},
      {"states: {Idle: {actions: {Juggle: {}}}}", "Juggle"},
      {"states: {Idle: {actions: {NoteHooks: {enter: Sing}}}}", "Sing"},
  };
  for (const auto& [fields, expected] : cases) EXPECT_THAT(check(fields), ElementsAre(HasSubstr(expected)));
}

TEST(EnumMachine, FollowsOnlyTheTransitionsOfItsCurrentState) {
  EnumMachine<int, char> machine(0);
  int arrivals = 0;
  machine.AddTransition(0, 'a', 1, {nullptr, [&](int to) { arrivals += to; }});
  machine.AddTransition(1, 'b', 2);
  EXPECT_FALSE(machine.Fire('b'));
  EXPECT_TRUE(machine.Fire('a'));
  EXPECT_TRUE(machine.Fire('b'));
  EXPECT_EQ(machine.current(), 2);
  // The callback gets the state arrived in, here 1; the second transition has no callback to add
  // its 2.
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace tide
