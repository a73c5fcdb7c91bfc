/*
 * Tests timers driven by the frame loop, and the interval actions, animated values and tween
 * chains that build on time passing. A typical test starts something, lets game time pass with
 * Advance or RunFrames, and compares the notes that callbacks left behind, so the order of firings
 * counts as well as their number. The notes belong to the fixture and pile up within a test, which
 * is why some tests clear them between two steps.
 */
#include "game/core/timing/animated_value.h"
#include "game/core/timing/interval_action.h"
#include "game/core/timing/timer_manager.h"
#include "game/core/timing/tweens_to_sequence.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

class TimerTest : public RuntimeTest {
 protected:
  Action<> Note(std::string text) {
    return {this, [this, text] { notes.Add(text); }};
  }
  Ref<IIntervalAction> Step(std::string text, float seconds) {
    return MakeRef<TimerIntervalAction>(Note(text), seconds);
  }
  // Handlers have to be in place before Start, since an action may raise both events inside that
  // call.
  Ref<IIntervalAction> Watched(Ref<IIntervalAction> action) {
    action->actionStarted.Add(Note("started"));
    action->actionStopped.Add(Note("stopped"));
    return action;
  }
  using Actions = List<Ref<IIntervalAction>>;

  List<std::string> notes;
};

TEST_F(TimerTest, FiresForEachIntervalThatHasStrictlyPassed) {
  struct Case {
    float interval, delay;
    int repeatCount;
    float elapsed;
    int firings;
    bool running;
  };
  // The repeat count is the number of firings after the first: 0 fires once, 2 fires three times,
  // -1 goes on without end. An interval that is only just reached does not count, so delay 2 plus
  // interval 1 gives 0 firings at 3 seconds. In the last row 0.05 would hold about five intervals
  // of 0.01 but 2 firings are expected, so the count is not always the plain quotient.
  for (const Case& c : {Case{1, 0, 0, 1, 0, true}, Case{1, 0, 0, 5, 1, false}, Case{0.1f, 0, -1, 0.35f, 3, true},
                        Case{1, 0, 2, 9, 3, false}, Case{1, 2, 0, 3, 0, true}, Case{0.01f, 0, -1, 0.05f, 2, true}}) {
    Timer timer(c.interval, c.repeatCount);
    timer.SetDelay(c.delay);
    EXPECT_EQ(timer.Update(c.elapsed), c.running);
    EXPECT_EQ(timer.ElapsedCount(), c.firings);
  }
  EXPECT_FALSE(Timer::StartSimpleTimerForever(Note("never"), 0));
}

TEST_F(TimerTest, IsSavedWithItsProgressAndReadBackInactive) {
  const auto timer = MakeRef<Timer>(1, 5);
  timer->SetDelay(2);
  timer->Start();
  // Of the 3.5 seconds, 2 go to the delay and 1 to the first firing, which leaves 0.5 on the clock
  // and a count of 1.
  timer->Update(3.5f);
  const auto restored = FromJson<Ref<Timer>>(ToJson(timer));
  EXPECT_EQ(ToJson(restored), ToJson(timer));
  EXPECT_EQ(restored->CurrentTime(), 0.5f);
  EXPECT_EQ(restored->ElapsedCount(), 1);
  EXPECT_FALSE(restored->Active());
}

TEST_F(TimerTest, StartCancelsEveryPendingStop) {
  const Ref<Timer> timer = Timer::StartSimpleTimer(Note("fired"), 0.5f);
  Advance(0.4);
  timer->Stop();
  timer->Stop();
  // Progress survives the stops: 0.4 + 0.2 passes 0.5, while a clock set back to zero would show
  // 0.2 and fire nothing.
  timer->Start();
  Advance(0.2);
  EXPECT_THAT(notes, ElementsAre("fired"));
  EXPECT_FALSE(timer->Active());
}

TEST_F(TimerTest, ATimerAdvancesOnceAFrameHoweverOftenItIsStartedAndRunsAgainWhenStartedAfterItLeft) {
  const Ref<Timer> timer = Timer::StartSimpleTimer(Note("fired"), 0.5f);
  timer->Start();  // before the manager has taken it up
  Advance(0.1);
  timer->Start();  // and while it runs
  Advance(0.3);
  // Only 0.4 seconds are gone. A timer listed twice would have advanced by 0.8 and fired already.
  EXPECT_THAT(notes, testing::IsEmpty());
  Advance(0.2);
  EXPECT_THAT(notes, ElementsAre("fired"));
  EXPECT_FALSE(timer->Active());
  // Once after it ended by itself, once after it was stopped: each time it has left the manager's list.
  for (const bool stopFirst : {false, true}) {
    timer->Reset();
    timer->Start();
    if (stopFirst) {
      Advance(0.2);
      timer->Stop();
      // This gives the manager time to drop the stopped timer. Without it, the next Start would
      // merely cancel a pending stop.
      Advance(0.2);
      timer->Reset();
      timer->Start();
    }
    Advance(0.6);
  }
  EXPECT_THAT(notes, ElementsAre("fired", "fired", "fired"));
}

TEST_F(TimerTest, TimersStoppedWithinAFrameSkipTheirTurnAndLeaveTheRestInOrder) {
  Ref<Timer> timers[6];
  int rounds[6] = {};
  // The callbacks hold the array by reference because timers stop each other by index: slot 3 is
  // still empty when timer 1 is created and is filled before the first Advance. Slot 0 stays
  // unused, so index and note agree.
  const auto fire = [&](int n, std::function<void(int)> then) {
    timers[n] = Timer::StartSimpleTimerForever({this,
                                                [&, n, then] {
                                                  notes.Add(std::to_string(n));
                                                  if (then) then(++rounds[n]);
                                                }},
                                               0.1f);
  };
  fire(1, [&](int round) {
    if (round == 1) timers[3]->Stop();  // before its turn
  });
  fire(2, nullptr);
  fire(3, nullptr);
  fire(4, [&](int round) {
    if (round != 1) return;
    timers[2]->Stop();  // after its turn
    timers[5]->Stop();
    timers[5]->Start();  // still takes its turn
  });
  fire(5, [&](int round) {
    if (round == 2) timers[1]->Stop();
  });
  Advance(0.35);
  // Three rounds fit into 0.35 seconds. The first gives 1, 2, 4, 5, as timer 3 is stopped before
  // its turn; the second 1, 4, 5, as timer 2 has gone; the third 4, 5.
  EXPECT_THAT(notes, ElementsAre("1", "2", "4", "5", "1", "4", "5", "4", "5"));
  EXPECT_FALSE(timers[1]->Active() || timers[2]->Active() || timers[3]->Active());
  EXPECT_TRUE(timers[4]->Active() && timers[5]->Active());
}

TEST_F(TimerTest, ManyTimersStoppedInOneFrameLeaveAndRunOnceAFrameWhenStartedAgain) {
  List<Ref<Timer>> timers;
  for (int i = 0; i < 40; ++i) timers.Add(Timer::StartSimpleTimerForever(Note(std::to_string(i)), 0.1f));
  Advance(0.15);
  // Indices 0, 3 and so on up to 39 make 14 stopped timers, so 26 go on. The next 0.1 seconds take
  // their clocks from 0.15 to 0.25, past one firing each.
  for (int i = 0; i < 40; i += 3) timers[i]->Stop();
  notes.clear();
  Advance(0.1);
  EXPECT_EQ(notes.Where([](const std::string& note) { return std::stoi(note) % 3 == 0; }).count(), 0);
  EXPECT_EQ(notes.count(), 26);
  for (int i = 0; i < 40; i += 3) {
    timers[i]->Reset();
    timers[i]->Start();
  }
  notes.clear();
  // From a clock at zero, 0.15 seconds hold one firing. A timer listed twice would advance by 0.3
  // and fire more often.
  Advance(0.15);
  for (int i = 0; i < 40; i += 3)
    EXPECT_EQ(notes.Where([&](const std::string& note) { return note == std::to_string(i); }).count(), 1) << i;
}

TEST_F(TimerTest, ATimerKeptPastItsManagerIsTakenUpByTheNext) {
  const Ref<Timer> timer = Timer::StartSimpleTimer(Note("fired"), 0.5f);
  Advance(0.2);
  Restart();
  timer->Reset();
  timer->Start();
  Advance(0.6);
  EXPECT_THAT(notes, ElementsAre("fired"));
}

TEST_F(TimerTest, ATimerStartedUnderTheNextManagerInTheFrameThatEndedItsOwnRunsThereOnceAFrame) {
  const Ref<Timer> timer = Timer::StartSimpleTimerForever(Note("tick"), 0.1f);
  Advance(0.15);
  // The manager goes at once, as with its scene, and is freed only when the frame ends: the timer, started again
  // before that, is the next manager's.
  TimerManager::Instance()->DestroyInstance();
  timer->Start();
  notes.clear();
  Advance(0.3);
  EXPECT_GE(notes.count(), 2);
  timer->Start();
  notes.clear();
  Advance(0.3);
  EXPECT_GE(notes.count(), 2);
  // About three ticks fit into 0.3 seconds and about six if the timer were listed twice. The limit
  // of 4 tells these apart and leaves room for time carried over from before.
  EXPECT_LE(notes.count(), 4);
}

TEST_F(TimerTest, AnActionThatThrowsIsLoggedAndItsTimerGoesOn) {
  const Ref<Timer> timer = Timer::StartSimpleTimerForever({this, [] { throw Error("slipped"); }}, 0.1f);
  Timer::StartSimpleTimer(Note("other"), 0.1f);
  // Two intervals fit into 0.28 seconds, hence two errors. The other timer was started after the
  // throwing one and still fires, so an error must not end the manager's round.
  Advance(0.28);
  EXPECT_EQ(TakeErrors("Timer error: slipped"), 2);
  EXPECT_THAT(notes, ElementsAre("other"));
}

TEST_F(TimerTest, ComposedActionsRunToTheirEndThoughNobodyKeepsThem) {
  const auto steps = MakeRef<SequenceIntervalAction>(Actions{Step("a", 0.1f), Step("b", 0), Step("c", 0.1f)});
  // A Handle watches without owning. Once the lambda returns, no Ref in the test holds the
  // parallel action, so it lives only as long as something that runs it does.
  const Handle<IIntervalAction> attack = [&] {
    const auto parallel = Watched(MakeRef<ParallelIntervalAction>(Actions{Step("cooldown", 0.5f), steps}));
    parallel->Start();
    return Handle<IIntervalAction>(parallel);
  }();
  Advance(0.4);
  // The steps need 0.1 + 0 + 0.1 seconds and are through by 0.4, where -1 means that no part is
  // running. The cooldown of 0.5 still keeps the parallel action open.
  EXPECT_EQ(steps->currentRunningIndex(), -1);
  EXPECT_TRUE(attack->IsExecuting());
  Advance(0.2);
  EXPECT_THAT(notes, ElementsAre("started", "a", "b", "c", "cooldown", "stopped"));
  EXPECT_FALSE(attack);
}

TEST_F(TimerTest, AnActionOnATimerThatNobodyHoldsIsKeptUntilItsTimerStops) {
  // One ends on its own, one has its timer stopped from outside, one runs on; beside them a sequence, kept as well.
  Ref<Timer> stoppedTimer;
  const auto start = [&](Ref<TimerIntervalAction> action) {
    action->Start();
    return Handle<IIntervalAction>(action);
  };
  const Handle<IIntervalAction> ends = start(MakeRef<TimerIntervalAction>(Note("ends"), 0.1f));
  const Handle<IIntervalAction> stopped = [&] {
    const auto action = MakeRef<TimerIntervalAction>(Note("stopped"), 0.1f, 0.0f, -1);
    stoppedTimer = action->ActionTimer();
    return start(action);
  }();
  const Handle<IIntervalAction> runs = start(MakeRef<TimerIntervalAction>(Note("runs"), 0.1f, 0.0f, -1));
  const Handle<IIntervalAction> sequence = [&] {
    const auto action = MakeRef<SequenceIntervalAction>(Actions{Step("a", 0.1f), Step("b", 0.2f)});
    action->Start();
    return Handle<IIntervalAction>(action);
  }();
  Advance(0.05);
  EXPECT_TRUE(ends && stopped && runs && sequence);
  stoppedTimer->Stop();
  // At 0.15 seconds in all, the sequence of 0.1 + 0.2 is in its second step. At 0.45 it is over
  // too, and only the repeating action is left.
  Advance(0.1);
  EXPECT_FALSE(ends);
  EXPECT_FALSE(stopped);
  EXPECT_TRUE(runs);
  EXPECT_TRUE(sequence);
  Advance(0.3);
  EXPECT_FALSE(sequence);
  EXPECT_TRUE(runs);
}

TEST_F(TimerTest, StoppingAParallelActionStopsItsPartsAndSaysSoOnce) {
  const auto steps = MakeRef<SequenceIntervalAction>(Actions{Step("a", 0.1f), Step("b", 0.1f)});
  const auto attack = Watched(MakeRef<ParallelIntervalAction>(Actions{Step("cooldown", 0.5f), steps}));
  attack->Start();
  attack->Stop();
  // A full second outlasts the cooldown of 0.5, so a part that had gone on would show up in the
  // notes.
  Advance(1);
  EXPECT_THAT(notes, ElementsAre("started", "stopped"));
}

TEST_F(TimerTest, ActionsThatEndWithinStartKeepTheirOrderOfEvents) {
  // No frame runs between Start and the comparison, so the lists show just what is raised inside
  // Start. "later" needs a second and is therefore absent.
  const std::pair<Ref<IIntervalAction>, List<std::string>> cases[] = {
      {Step("work", 0), {"work", "started", "stopped"}},
      {MakeRef<SequenceIntervalAction>(), {"stopped", "started"}},
      {MakeRef<ParallelIntervalAction>(), {}},
      {MakeRef<ParallelIntervalAction>(Actions{Step("now", 0), Step("later", 1)}), {"now", "stopped", "started"}},
  };
  for (const auto& [action, expected] : cases) {
    notes.clear();
    Watched(action)->Start();
    EXPECT_EQ(notes, expected);
  }
}

TEST_F(TimerTest, AnAnimatedValueOvershootsAndFinishesAFrameLaterUnlessRestarted) {
  RunFrames();
  float last = 0;
  const auto value = MakeRef<AnimatedValue>(
      TimerManager::Instance(), Action<float>(this, [&](float progress) { last = progress; }), Note("done"));
  value->StartAnimatingValue(0.04f);
  RunFrames(2);
  // Progress is not capped at 1: 0.05 seconds of a 0.04 second animation make 1.25.
  EXPECT_NEAR(last, 1.25, 0.001);
  // A duration of 0 reports 1 at once, and the restart drops the "done" that the first run still
  // owed, so a single one arrives in the end.
  value->StartAnimatingValue(0);
  EXPECT_EQ(last, 1);
  EXPECT_TRUE(notes.empty());
  RunFrames(5);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TimerTest, AuthoredTweensAreChainedWithAPauseAfterEach) {
  const auto chain = Spawn<TweensToSequence>();
  chain->interval = 0.5f;
  const Handle<SceneObject> lamp = Assets::LoadTemplate("tween/lamp");
  const auto first = Instantiate(lamp, chain->object()), second = Instantiate(lamp, chain->object());
  // Each lamp takes 2 seconds and a pause of 0.5. The first is at full size by now, and the
  // second, due at 2.5, has not begun.
  Advance(2);
  EXPECT_EQ(first->localScale(), Vec3::one);
  EXPECT_EQ(second->localScale(), Vec3::zero);
  EXPECT_FLOAT_EQ(chain->Sequence().duration(), 2 * (0.5f + 0.5f + 1 + 0.5f));
}

}  // namespace
}  // namespace tide
