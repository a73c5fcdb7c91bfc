/*
 * Passes calls to the constructing thread through a queue guarded by a mutex. Each call is a
 * packaged task, so its result or exception reaches the caller through the future.
 */
#include "game/core/deferred_synchronize_invoke.h"

#include <sstream>

#include "engine/base/error.h"

namespace tide {

DeferredSynchronizeInvoke::AsyncResult DeferredSynchronizeInvoke::BeginInvoke(Method method) {
  std::packaged_task<std::any()> call(std::move(method));
  const AsyncResult result{call.get_future(), !InvokeRequired()};
  if (result.CompletedSynchronously) {
    // Queued here, a call made through `Invoke` would wait for a queue that only this same thread
    // can empty.
    call();
  } else {
    const std::scoped_lock lock(mutex_);
    if (!abandoned_) toExecute_.push_back(std::move(call));
  }
  return result;
}

void DeferredSynchronizeInvoke::ProcessQueue() {
  if (InvokeRequired()) {
    std::ostringstream message;
    message << "must be called from the same thread it was created on (created on thread id: " << mainThread_
            << ", called from thread id: " << std::this_thread::get_id();
    throw Error(message.str());
  }
  for (std::unique_lock lock(mutex_); !toExecute_.empty(); lock.lock()) {
    std::packaged_task<std::any()> call = std::move(toExecute_.front());
    toExecute_.pop_front();
    // The call runs unlocked, so it may itself use `BeginInvoke`. What it adds is run in this same
    // pass.
    lock.unlock();
    call();
  }
}

void DeferredSynchronizeInvoke::Abandon() {
  // Declared before the lock, so the dropped tasks are destroyed after the mutex is released.
  // Their destruction breaks the promises and wakes the waiting threads.
  std::deque<std::packaged_task<std::any()>> dropped;
  const std::scoped_lock lock(mutex_);
  abandoned_ = true;
  dropped.swap(toExecute_);
}

}  // namespace tide
