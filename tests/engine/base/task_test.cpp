/*
 * Starts coroutines, delayed calls and gate waiters on small host components, then moves frames
 * and the clock by hand to see how far they got. The host's tick counter is the measure in the
 * routine tests; the others read results, logged errors or a list of ids. What matters is when a
 * coroutine goes on and what ends it: its object switched off or destroyed, a stop, or an error.
 */
#include "engine/base/workers.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

class TaskHost : public Component {
  REFLECTED(TaskHost, Component)

 public:
  Routine Tick(double seconds) {
    while (true) {
      ++ticks;
      // With stopAt at 1 this stops the routine inside StartRoutine, before the caller has its
      // handle.
      if (ticks == stopAt) StopAllRoutines();
      co_await WaitSeconds(seconds);
    }
  }
  Task<int> TicksAfter(Future<> signal) {
    co_await signal;
    co_return ticks;
  }

  int ticks = 0;
  int stopAt = 0;
};

REFLECT(TaskHost) {}

Task<int> Doubled(Task<int> inner) { co_return 2 * co_await inner; }

Routine FailNextFrame() {
  co_await NextFrame();
  throw Error("Snapped");
}

Routine PassThrough(AsyncGate gate, Future<> leave, Ref<List<int>> entered, int id) {
  // The permit is a local, so the gate stays taken across the wait below and is freed when the
  // coroutine ends.
  const AsyncGate::Permit permit = co_await gate.Enter();
  entered->Add(id);
  co_await leave;
}

using TaskTest = RuntimeTest;

TEST_F(TaskTest, ARoutineRunsAtOnceFollowsScaledTimeAndEndsWithItsObject) {
  const Handle<TaskHost> host = Spawn<TaskHost>();
  const RoutineHandle routine = host->StartRoutine(host->Tick(0.1f));
  EXPECT_EQ(host->ticks, 1);
  host->SetEnabled(false);
  Advance(1);
  // One tick at the start and ten in a second at 0.1 s each; disabling the component alone stops
  // nothing.
  EXPECT_EQ(host->ticks, 11);
  Time::SetScale(0);
  Advance(1);
  EXPECT_EQ(host->ticks, 11);
  host->object()->SetActive(false);
  EXPECT_FALSE(routine.running());
  EXPECT_FALSE(host->StartRoutine(host->Tick(0)).running());
  EXPECT_EQ(host->ticks, 11);
}

TEST_F(TaskTest, ARoutineMayStopItselfEvenInItsFirstStep) {
  for (const int stopAt : {1, 3}) {
    const Handle<TaskHost> host = Spawn<TaskHost>();
    host->stopAt = stopAt;
    host->StartRoutine(host->Tick(0));
    RunFrames(10);
    EXPECT_EQ(host->ticks, stopAt);
  }
}

TEST_F(TaskTest, AwaitersGoOnInsideTheCompletingCallOrAreCancelledWithTheObject) {
  const Handle<TaskHost> kept = Spawn<TaskHost>(), lost = Spawn<TaskHost>();
  kept->ticks = 4;
  const Future<> signal;
  const Future<int> result = RunTask(Doubled(kept->TicksAfter(signal)));
  const Future<int> orphan = RunTask(Doubled(lost->TicksAfter(signal)));
  Destroy(lost);
  RunFrames(2);
  EXPECT_THROW(orphan.result(), Cancelled);
  signal.Complete();
  EXPECT_EQ(result.result(), 8);
}

TEST_F(TaskTest, AnErrorReachesTheAwaiterOrElseTheLog) {
  EXPECT_THROW(Await(FailNextFrame()), Error);
  EXPECT_THROW(Await(RunOnWorker([] { return ParseInt("x"); })), FormatError);
  EXPECT_TRUE(errors().empty());
  RunTask(FailNextFrame());
  Spawn<TaskHost>()->StartRoutine(FailNextFrame());
  RunFrames(2);
  EXPECT_EQ(TakeErrors("Snapped"), 2);
}

TEST_F(TaskTest, DelayedCallsWaitAFrameAndEndWithTheirOwner) {
  const Handle<TaskHost> owner = Spawn<TaskHost>();
  List<int> calls;
  CallLater(0, {owner, [&] { calls.Add(1); }});
  CallLater(0, {owner, [&] { calls.Add(2); }}).Stop();
  CallLater(1, {owner, [&] { calls.Add(3); }});
  EXPECT_TRUE(calls.empty());
  owner->object()->SetActive(false);
  RunFrames();
  Destroy(owner->object());
  Advance(2);
  // The first call outlives its owner's being switched off, the second was stopped, and the third
  // was still waiting when the owner was destroyed.
  EXPECT_EQ(calls, List<int>{1});
}

TEST_F(TaskTest, TheGateAdmitsOneAtATimeEvenWhenAWaiterGivesUp) {
  AsyncGate gate;
  const auto entered = MakeRef<List<int>>();
  const Future<> leave;
  const Handle<TaskHost> quitter = Spawn<TaskHost>();
  RunTask(PassThrough(gate, leave, entered, 1));
  quitter->StartRoutine(PassThrough(gate, leave, entered, 2));
  RunTask(PassThrough(gate, leave, entered, 3));
  quitter->StopAllRoutines();
  EXPECT_EQ(*entered, List<int>{1});
  leave.Complete();
  // Leaving lets 3 in past the stopped 2; leave is already complete, so 3 goes straight through
  // and frees the gate.
  EXPECT_EQ(*entered, (List<int>{1, 3}));
  EXPECT_TRUE(gate.isFree());
}

}  // namespace
}  // namespace tide
