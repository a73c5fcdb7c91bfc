/*
 * Runs each started coroutine as a fiber, which holds a chain of frames awaiting each other.
 * `Fiber::Resume` runs the innermost frame until the fiber waits or stops; a finished frame hands
 * over to its parent. An await that suspends finds its fiber through `Fibers::current`, so it
 * works only inside a fiber being resumed. Scheduler passes end timed, frame and condition waits,
 * while futures end signal waits by calling a stored action.
 */
#include "engine/base/task.h"

#include "engine/base/clock.h"
#include "engine/base/list.h"

namespace tide {
namespace detail {
namespace {

void LogUnlessCancelled(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
  } catch (const std::exception& failure) {
    LogException(failure);
  }
}

struct Fibers {
  ~Fibers();

  /// In the order of their first waits.
  List<Ref<Fiber>> waiting;
  Fiber* current = nullptr;
  /// Counts the scheduler's passes, so that no wait ends in the pass in which it began.
  int64_t pass = 0;
};

}  // namespace

/// A started routine together with the tasks it is awaiting.
class Fiber : public Object {
 public:
  Fiber(Routine routine, const Object* owner) : root_(std::move(routine)), leaf_(root_->frame_) {
    if (owner) owner_ = owner->objectId();
  }

  static Fiber& Current() { return *RunState<Fibers>().current; }
  bool stopped() const { return stopped_; }

  // Only makes the awaited frame the leaf; the loop in `Resume` then starts it.
  void Push(TaskFrame* frame) { frame->parent = std::exchange(leaf_, frame); }

  void Suspend(Wait wait) {
    wait_ = std::move(wait);
    waiting_ = true;
    waitPass_ = RunState<Fibers>().pass;
    waitFrame_ = Time::frameCount();
    // From here on the amount is a deadline: 5 seconds asked for at time 12 are stored as 17.
    if (wait_.kind == Wait::Kind::Seconds) wait_.amount += Time::now();
    if (wait_.kind == Wait::Kind::RealSeconds) wait_.amount += Time::unscaledNow();
  }

  /// Suspends until the answered action is called.
  Action<> SuspendForSignal() {
    Suspend({Wait::Kind::Signal});
    // `Resume` advances `turn_`, so an action left over from an earlier wait does nothing.
    return {this, [this, turn = turn_] {
              if (turn == turn_) Resume();
            }};
  }

  void Resume() {
    if (stopped_ || executing_) return;
    const Ref<Fiber> keep = RefTo(this);
    Fiber* const outer = std::exchange(RunState<Fibers>().current, this);
    executing_ = true;
    waiting_ = false;
    ++turn_;
    while (!waiting_ && !stopped_) Step();
    executing_ = false;
    RunState<Fibers>().current = outer;
    if (stopped_) Stop();
  }

  void MarkStopped() { stopped_ = true; }

  void Stop() {
    stopped_ = true;
    // A frame cannot be destroyed while it runs, so the cleanup is left to the end of `Resume`,
    // which calls this again.
    if (executing_) return;
    const Ref<Fiber> keep = RefTo(this);
    ExpireHandles();
    wait_.condition = nullptr;
    // Takes the frame out of `root_` before destroying it, so a destructor inside that stops this
    // fiber again finds nothing to destroy. Declared after `keep`, so the fiber outlives its
    // frames.
    const std::optional<Routine> ended(std::move(root_));
  }

  /// `pass` is the kind of wait that this pass serves; `Frames` stands for all that are tested once a frame.
  void ResumeIfDue(Wait::Kind pass) {
    if (stopped_ || waitPass_ == RunState<Fibers>().pass) return;
    bool due = false;
    if (!Guarded([&] { due = pass == Wait::Kind::Frames ? IsFrameWaitOver() : wait_.kind == pass; })) Stop();
    if (due) Resume();
  }

 private:
  void Step() {
    if (owner_ && !IsLive(*owner_)) return MarkStopped();
    TaskFrame* frame = OutermostOrphan();
    if (frame) {
      // In a chain where A awaits B and B awaits C, losing B's object skips C and resumes A, whose
      // await throws `Cancelled`.
      frame->error = std::make_exception_ptr(Cancelled());
    } else {
      frame = leaf_;
      frame->handle.resume();
      // Not done means that it either waits or has pushed an awaited task, which the next step
      // runs.
      if (!frame->handle.done()) return;
    }
    leaf_ = frame->parent;
    if (leaf_) return;
    if (frame->error) LogUnlessCancelled(frame->error);
    MarkStopped();
  }

  /// The outermost coroutine whose object is gone.
  TaskFrame* OutermostOrphan() const {
    TaskFrame* orphan = nullptr;
    for (TaskFrame* frame = leaf_; frame; frame = frame->parent) {
      if (frame->self && !IsLive(*frame->self)) orphan = frame;
    }
    return orphan;
  }

  bool IsFrameWaitOver() const {
    // Comes before the kind is looked at, so that even a signal wait ends once its object is gone,
    // though the signal may never come.
    if ((owner_ && !IsLive(*owner_)) || OutermostOrphan()) return true;
    const int frames = Time::frameCount() - waitFrame_;
    switch (wait_.kind) {
      // A wait of 0 or 1 frames begun in frame 10 ends in frame 11, one of 2 in frame 12.
      case Wait::Kind::Frames: return frames > 0 && frames >= wait_.amount;
      case Wait::Kind::Seconds: return frames > 0 && !(Time::now() < wait_.amount);
      case Wait::Kind::RealSeconds: return frames > 0 && !(Time::unscaledNow() < wait_.amount);
      case Wait::Kind::Condition: return frames > 0 && wait_.condition();
      default: return false;
    }
  }

  std::optional<Routine> root_;
  TaskFrame* leaf_;
  std::optional<ObjectId> owner_;
  Wait wait_{Wait::Kind::Frames};
  int64_t waitPass_ = 0;
  int waitFrame_ = 0;
  int turn_ = 0;
  bool executing_ = false;
  bool waiting_ = false;
  bool stopped_ = false;
};

Fibers::~Fibers() {
  for (const Ref<Fiber>& fiber : waiting) fiber->MarkStopped();
}

void TaskFrame::Watch(const Object& object) {
  self = object.objectId();
  if (RefCount* count = object.refCount(); count && count->count > 0) keepAlive = Ref<const void>(&object, count);
}

TaskBase::~TaskBase() {
  if (frame_) frame_->handle.destroy();
}

void TaskBase::await_suspend(std::coroutine_handle<>) { Fiber::Current().Push(frame_); }

RoutineHandle StartFiber(Routine routine, const Object* owner, const std::function<void(RoutineHandle)>& announce) {
  const Ref<Fiber> fiber = MakeRef<Fiber>(std::move(routine), owner);
  const RoutineHandle handle(fiber);
  if (announce) announce(handle);
  fiber->Resume();
  if (!fiber->stopped()) RunState<Fibers>().waiting.Add(fiber);
  return handle;
}

FutureState::~FutureState() {
  if (error && !observed) LogUnlessCancelled(error);
}

void FutureState::Finish(std::exception_ptr failure) {
  if (std::exchange(done, true)) return;
  error = failure;
  // The list is taken out before the calls, so nothing a continuation does to this state disturbs
  // the walk. As `done` is already set, a `WhenDone` from inside one runs at once.
  for (const Action<>& continuation : std::exchange(continuations, {})) continuation.SafeInvoke();
}

void FutureState::SuspendCurrent() { continuations.push_back(Fiber::Current().SuspendForSignal()); }

void FutureState::Rethrow() {
  if (!done) throw Error("The result is not there yet");
  observed = true;
  if (error) std::rethrow_exception(error);
}

}  // namespace detail

namespace {

Routine CallWhen(Wait wait, Action<> action) {
  co_await wait;
  action();
}

void RunPass(Wait::Kind pass) {
  detail::Fibers& fibers = RunState<detail::Fibers>();
  ++fibers.pass;
  // Walks by index, because a resumed routine may start others and so grow the list. Those began
  // their wait in this pass and are left for a later one. Stopped fibers are removed only after
  // the walk.
  for (int i = 0; i < fibers.waiting.count(); ++i) fibers.waiting[i]->ResumeIfDue(pass);
  fibers.waiting.RemoveAll([](const Ref<detail::Fiber>& fiber) { return fiber->stopped(); });
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<>) const { detail::Fiber::Current().Suspend(*this); }

bool RoutineHandle::running() const { return fiber_ && !fiber_->stopped(); }

void RoutineHandle::Stop() const {
  if (fiber_) fiber_->Stop();
}

Wait RoutineHandle::operator co_await() const {
  return WaitUntil([routine = *this] { return !routine.running(); });
}

RoutineHandle CallAfter(Wait wait, Action<> action) {
  // `action` is copied, not moved, because its owner is read in the same call and the arguments
  // have no fixed order.
  return detail::StartFiber(CallWhen(std::move(wait), action), action.owner().get());
}

RoutineHandle CallLater(double seconds, Action<> action) { return CallAfter(WaitSeconds(seconds), action); }

RoutineHandle CallLaterRealtime(double seconds, Action<> action) { return CallAfter(WaitRealSeconds(seconds), action); }

struct AsyncGate::State {
  /// Settles when the last permit handed out or promised is given back.
  Future<> lastTurn = Future<>::Completed();
};

AsyncGate::AsyncGate() : state_(MakeRef<State>()) {}

bool AsyncGate::isFree() const { return state_->lastTurn.done(); }

Task<AsyncGate::Permit> AsyncGate::Enter(Ref<State> state) {
  // A task that ends while it queues passes its turn on only once that turn has come.
  struct Turn {
    ~Turn() {
      // Captures a copy of `own`, since this object is gone by the time a turn given up in the
      // queue completes.
      previous.WhenDone({nullptr, [own = own] { own.Complete(); }});
    }
    Future<> previous;
    Future<> own;
  };
  const Ref<Turn> turn = MakeRef<Turn>();
  // The place in the queue is taken when the task first runs, not when `Enter` is called. Whoever
  // comes next awaits this turn's `own`.
  turn->previous = std::exchange(state->lastTurn, turn->own);
  co_await turn->previous;
  co_return turn;
}

namespace Scheduler {

void ResumeFrameWaits() { RunPass(Wait::Kind::Frames); }
void ResumeFixedStepWaits() { RunPass(Wait::Kind::FixedStep); }
void ResumeEndOfFrameWaits() { RunPass(Wait::Kind::EndOfFrame); }

void StopAll() {
  const List<Ref<detail::Fiber>> fibers = std::exchange(RunState<detail::Fibers>().waiting, {});
  // All are marked before the first is torn down, because destroying its locals may settle a
  // future that another awaits.
  for (const Ref<detail::Fiber>& fiber : fibers) fiber->MarkStopped();
  for (const Ref<detail::Fiber>& fiber : fibers) fiber->Stop();
}

int routineCount() {
  return RunState<detail::Fibers>().waiting.CountIf([](const Ref<detail::Fiber>& fiber) { return !fiber->stopped(); });
}

}  // namespace Scheduler
}  // namespace tide
