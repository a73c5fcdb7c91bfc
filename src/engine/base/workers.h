#pragma once

#include "engine/base/task.h"

namespace tide {

/// A few threads for slow work. Jobs touch no handle, `RunState` or scene object.
namespace Workers {

enum class Lane {
  Any,
  /// One job at a time, in the order of posting.
  Files,
};

/// Runs `job` on a worker, then `done` on the main thread at the start of a later frame, with the job's
/// exception if it threw. Without `done` the exception is logged.
void Post(std::function<void()> job, std::function<void(std::exception_ptr)> done = nullptr, Lane lane = Lane::Any);

/// Runs `job` on a worker for a result that the main thread takes when it needs it, waiting or making it itself
/// (as when a picture is decoded ahead of its first use). The job touches nothing else that the main thread sees,
/// so a repeatable run does not wait for it at the start of a frame; `WaitFor` does, so files keep their order.
void PostAhead(std::function<void()> job, Lane lane = Lane::Any);

/// From any thread: runs `call` on the main thread at the start of the next frame.
void PostToMainThread(std::function<void()> call);
bool IsMainThread();

/// Blocks until the lane's jobs have run. Does nothing on a worker.
void WaitFor(Lane lane);

/// Calls `body(0)` to `body(count - 1)`, shared between the calling thread and the free workers, and returns when
/// all have returned; the first exception thrown reaches the caller once they have. The bodies run in any order and
/// at once: each may touch only what is its own and what nobody changes meanwhile. On a worker, they run in turn.
void ParallelFor(int count, const std::function<void(int)>& body);

/// Driven by the `Runtime`. A repeatable run first waits for every job but those posted ahead, so that timing
/// changes nothing.
void DeliverResults(bool waitForJobs);
void Stop();

}  // namespace Workers

/// `co_await RunOnWorker([copy] { return Slow(copy); })`; an exception reaches whoever awaits.
template <class Job>
auto RunOnWorker(Job job, Workers::Lane lane = Workers::Lane::Any) {
  using T = decltype(job());
  Future<T> future;
  auto result = MakeRef<std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>>>();
  Workers::Post(
      [job = std::move(job), result]() mutable {
        if constexpr (std::is_void_v<T>) {
          job();
          result->emplace();
        } else {
          result->emplace(job());
        }
      },
      [future, result](std::exception_ptr error) { error ? future.Fail(error) : future.Complete(std::move(**result)); },
      lane);
  return future;
}

}  // namespace tide
