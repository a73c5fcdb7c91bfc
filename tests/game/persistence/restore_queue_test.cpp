/*
 * Checks the queue that runs restore steps by priority, waiting for routines and carrying on after
 * faults. Steps append their name to trace_, so one string shows the order in which they ran.
 */
#include "game/persistence/stage_save_manager.h"
#include "game/units/movement/survival_graph_update.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using Queue = YieldRoutineQueue<StageEventArgs>;

class SlowStep : public Queue::Item {
 public:
  explicit SlowStep(std::string& trace) : trace_(trace) {}
  std::optional<Routine> GetRoutine(Object&, const StageEventArgs&) override { return Work(trace_); }

 private:
  // Static, with the trace passed in, so the suspended routine depends on the string and not on
  // the item. The string must outlive the routine; the fixture owns it.
  static Routine Work(std::string& trace) {
    co_await WaitFrames(3);
    trace += "slow ";
    // Thrown after the wait, so the queue must also catch faults from a routine that was resumed.
    throw Error("slow fault");
  }

  std::string& trace_;
};

class RestoreQueueTest : public RuntimeTest {
 public:
  void LoadTheMap() { throw Error("no map"); }

 protected:
  Queue::Handler Step(std::string name, std::function<void()> work = [] {}) {
    return {this, [this, name, work] {
              trace_ += name + " ";
              work();
            }};
  }

  Queue queue_;
  std::string trace_;
};

TEST_F(RestoreQueueTest, StepsRunInOrderWhileTheQueueChanges) {
  const Queue::Handler first = Step("first");
  const Queue::Handler dropped = Step("dropped");
  // Captures itself by reference, which works because the body runs once the variable is
  // initialised.
  const Queue::Handler spawner = Step("spawner", [&] {
    queue_.RemoveRoutine(first);
    queue_.RemoveRoutine(spawner);
    queue_.RemoveRoutine(dropped);
    queue_.AddRoutine(Step("later"), 6, true);
    // Added at the running priority 5, it still gets its turn, after the sibling already waiting
    // there. "later" follows at 6, and "dropped" at 7 is gone, so the walk ends at priority 6.
    queue_.AddRoutine(Step("spawned"), 5, true);
  });
  queue_.AddRoutine(spawner, 5, false);
  queue_.AddRoutine(dropped, 7, false);
  queue_.AddRoutine(first, 1, false);
  queue_.AddRoutine(Step("sibling"), 5, false);

  Await(queue_.StartRoutineQueue(this, {}));
  EXPECT_EQ(trace_, "first spawner sibling spawned later ");
  EXPECT_EQ(queue_.currentRunningPriority(), 6);
}

TEST_F(RestoreQueueTest, ARoutineIsWaitedForAndNoFaultEndsTheWalk) {
  const auto fail = [] { throw Error("fault"); };
  queue_.AddRoutine(MakeRef<SlowStep>(trace_), 1);
  queue_.AddRoutine(Step("blocking", fail), 2, true);
  queue_.AddRoutine(Step("plain", fail), 2, false);
  queue_.AddRoutine(Step("last"), 3, false);

  Await(queue_.StartRoutineQueue(this, {}));
  EXPECT_EQ(trace_, "slow blocking plain last ");
  // One error for each failing step: the slow routine, the blocking handler and the plain one.
  EXPECT_EQ(TakeErrors("Stage init error: "), 3);
}

TEST_F(RestoreQueueTest, AFailedStepIsNamedByTheClassAndTheMethodOfItsHandler) {
  EXPECT_EQ(MethodName<&SurvivalGraphUpdate::Apply>(), "SurvivalGraphUpdate Apply");
  queue_.AddRoutine({this, &RestoreQueueTest::LoadTheMap}, 1, true, MethodName<&RestoreQueueTest::LoadTheMap>());
  // A lambda has no method name to report, so the message falls back to the owner and the
  // priority.
  queue_.AddRoutine(Step("unnamed", [] { throw Error("no fog"); }), 2, true);

  Await(queue_.StartRoutineQueue(this, {}));
  EXPECT_EQ(TakeErrors("Stage init error: RestoreQueueTest LoadTheMap\nError: no map"), 1);
  EXPECT_EQ(TakeErrors("step at priority 2\nError: no fog"), 1) << "A handler that is no method is named by its owner";
}

}  // namespace
}  // namespace tide
