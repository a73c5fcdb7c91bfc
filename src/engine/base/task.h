#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <variant>

#include "engine/base/event.h"

namespace tide {

namespace detail {

class Fiber;

/// One coroutine in a chain of coroutines that await each other.
struct TaskFrame {
  void Watch(const Object& object);
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::coroutine_handle<> handle;
  TaskFrame* parent = nullptr;
  std::exception_ptr error;
  /// The object whose member function this is. The frame never resumes without it.
  std::optional<ObjectId> self;
  Ref<const void> keepAlive;
};

template <class T>
struct TaskResult : TaskFrame {
  void return_value(T value) { result.emplace(static_cast<T&&>(value)); }
  std::optional<T> result;
};

template <>
struct TaskResult<void> : TaskFrame {
  void return_void() {}
};

class TaskBase {
 public:
  TaskBase(TaskBase&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~TaskBase();
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<>);

 protected:
  explicit TaskBase(TaskFrame* frame) : frame_(frame) {}
  TaskFrame* frame_;
  friend class Fiber;
};

}  // namespace detail

/// A coroutine. It does nothing until it is awaited, or started with `Component::StartRoutine` or `RunTask`;
/// then it runs at once up to its first wait. Take arguments by value, and never use a capturing lambda.
///
/// A member coroutine keeps a `Ref`-owned object alive. If any other object is destroyed while its
/// coroutine waits, that coroutine ends there and whoever awaits it gets `Cancelled`.
template <class T = void>
class [[nodiscard]] Task : public detail::TaskBase {
 public:
  struct promise_type : detail::TaskResult<T> {
    promise_type() = default;
    template <class First, class... Rest>
    promise_type(First& first, Rest&...) {
      if constexpr (std::is_convertible_v<First*, const Object*>) this->Watch(first);
    }
    Task get_return_object() {
      this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this);
    }
  };

  T await_resume() {
    if (frame_->error) std::rethrow_exception(frame_->error);
    if constexpr (!std::is_void_v<T>) return static_cast<T&&>(*static_cast<promise_type*>(frame_)->result);
  }

 private:
  explicit Task(detail::TaskFrame* frame) : TaskBase(frame) {}
};

/// A task without a result.
using Routine = Task<>;

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Frames, Seconds, RealSeconds, EndOfFrame, FixedStep, Condition, Signal };

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const {}

  Kind kind;
  double amount = 0;
  std::function<bool()> condition = nullptr;
};

inline Wait WaitFrames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }
inline Wait NextFrame() { return WaitFrames(1); }
/// Scaled time. Takes at least one frame, and drops what the last frame overshoots.
inline Wait WaitSeconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait WaitRealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }
/// After layout and drawing, before the frame's destroyed objects go.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
/// Tested at once, then once a frame.
inline Wait WaitUntil(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// A started routine or a delayed call. Harmless when empty or finished; await it to wait for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Handle<detail::Fiber> fiber) : fiber_(fiber) {}

  bool running() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop() const;
  Wait operator co_await() const;

 private:
  Handle<detail::Fiber> fiber_;
};

/// Calls `action` after scaled seconds, never before the next frame. It goes on while the action's owner
/// is inactive, and ends with it.
RoutineHandle CallLater(double seconds, Action<> action);
RoutineHandle CallLaterRealtime(double seconds, Action<> action);
RoutineHandle CallAfter(Wait wait, Action<> action);

namespace detail {

/// Runs `routine` to its first wait. It ends with `owner`, if there is one. `announce` is told before it runs.
RoutineHandle StartFiber(Routine routine, const Object* owner = nullptr,
                         const std::function<void(RoutineHandle)>& announce = nullptr);

struct FutureState {
  /// Logs an error that nobody has seen.
  ~FutureState();
  void Finish(std::exception_ptr failure);
  void SuspendCurrent();
  void Rethrow();

  bool done = false;
  bool observed = false;
  std::exception_ptr error;
  std::vector<Action<>> continuations;
};

}  // namespace detail

/// A result that arrives later; copies share it. Any number of routines may await it, and they go on inside
/// the call that settles it. The first `Complete`, `Fail` or `Cancel` wins, so one future completed by several
/// listeners awaits the first of several events. Main thread only.
template <class T = void>
class Future {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  struct State : detail::FutureState {
    std::optional<Value> value;
  };

 public:
  static Future Completed(Value value = {}) {
    Future future;
    future.Complete(static_cast<Value&&>(value));
    return future;
  }

  void Complete(Value value = {}) const {
    if (done()) return;
    const Ref<State> state = state_;
    state->value.emplace(static_cast<Value&&>(value));
    state->Finish(nullptr);
  }
  void Fail(std::exception_ptr error) const { Ref<State>(state_)->Finish(error); }
  void Cancel() const { Fail(std::make_exception_ptr(Cancelled())); }

  bool done() const { return state_->done; }
  bool succeeded() const { return state_->value.has_value(); }
  /// Throws what it failed with, or if it is not done.
  T result() const {
    state_->Rethrow();
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }
  /// Calls `action` when it is settled, whichever way; at once if it is already.
  void WhenDone(Action<> action) const {
    if (done()) {
      action.SafeInvoke();
    } else {
      state_->continuations.push_back(action);
    }
  }

  /// Waits on a copy, so that the awaited variable may be replaced meanwhile.
  Future operator co_await() const { return *this; }
  bool await_ready() const { return done(); }
  void await_suspend(std::coroutine_handle<>) const { state_->SuspendCurrent(); }
  T await_resume() const { return result(); }

 private:
  Ref<State> state_ = MakeRef<State>();
};

namespace detail {
template <class T>
Routine Settle(Task<T> task, Future<T> future) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
      future.Complete();
    } else {
      future.Complete(co_await task);
    }
  } catch (const std::exception&) {
    future.Fail(std::current_exception());
  }
}
}  // namespace detail

/// Starts a task that goes on while its object is inactive. The result may be dropped; an error that nobody
/// awaits is logged.
template <class T>
Future<T> RunTask(Task<T> task) {
  Future<T> future;
  detail::StartFiber(detail::Settle(static_cast<Task<T>&&>(task), future));
  return future;
}

/// Lets one task in at a time, in the order in which they came: `auto permit = co_await gate.Enter();`
class AsyncGate {
  struct State;

 public:
  /// The gate opens again when the last copy is gone.
  using Permit = Ref<void>;

  AsyncGate();
  bool isFree() const;
  Task<Permit> Enter() { return Enter(state_); }

 private:
  static Task<Permit> Enter(Ref<State> state);
  Ref<State> state_;
};

/// Resumes waiting routines. Driven by the `Runtime`.
namespace Scheduler {
void ResumeFrameWaits();
void ResumeFixedStepWaits();
void ResumeEndOfFrameWaits();
void StopAll();
int routineCount();
}  // namespace Scheduler

}  // namespace tide
