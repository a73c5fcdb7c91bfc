#pragma once

#include <any>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace tide {

/// Hands calls from other threads to the thread that made it, which runs them in `ProcessQueue`.
class DeferredSynchronizeInvoke {
 public:
  using Method = std::function<std::any()>;

  /// A call that has been handed over.
  struct AsyncResult {
    bool IsCompleted() const { return AsyncState.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    /// What the method returned or threw.
    std::shared_future<std::any> AsyncState;
    bool CompletedSynchronously = false;
  };

  bool InvokeRequired() const { return std::this_thread::get_id() != mainThread_; }
  /// On the main thread the method runs at once.
  AsyncResult BeginInvoke(Method method);
  /// Blocks until the call has run. Throws `std::future_error` if the call was abandoned.
  static std::any EndInvoke(const AsyncResult& result) { return result.AsyncState.get(); }
  std::any Invoke(Method method) { return EndInvoke(BeginInvoke(std::move(method))); }

  /// Main thread only.
  void ProcessQueue();
  /// Drops the calls that wait and every later one, so that nobody waits for them for ever: for the end of its owner.
  void Abandon();

 private:
  std::thread::id mainThread_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::deque<std::packaged_task<std::any()>> toExecute_;
  bool abandoned_ = false;
};

}  // namespace tide
