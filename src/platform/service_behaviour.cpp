/*
 * Settles how a service request ends and runs its answer later, on the main thread or on a thread
 * started for that answer. A provider calls `NextFate` first, then `Deliver` unless the fate is
 * silence. The threads share one mutex and one condition, through which the end of the run wakes
 * those still waiting.
 */
#include "platform/service_behaviour.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/run_state_ending_first.h"
#include "engine/base/workers.h"

namespace tide {
namespace {

/// The threads that answer for the services; they end with the run.
struct AnsweringThreads {
  ~AnsweringThreads() {
    {
      // Set under the mutex, so that no thread can miss it between its check and its sleep. The
      // joins come after the release, since each thread needs the mutex to finish.
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

  void Start(double delaySeconds, int times, std::function<void()> answer) {
    // The caller holds `mutex`. A thread cannot join itself, so it leaves its id here and a later
    // start joins it.
    std::erase_if(finished, [this](std::thread::id id) {
      const auto thread = std::ranges::find(threads, id, &std::thread::get_id);
      if (thread == threads.end()) return false;
      thread->join();
      threads.erase(thread);
      return true;
    });
    threads.emplace_back(
        [this, delay = std::chrono::duration<double>(delaySeconds), times, answer = std::move(answer)] {
          std::unique_lock lock(mutex);
          // False means that the delay passed without a stop; on a stop the answer is skipped.
          if (!changed.wait_for(lock, delay, [this] { return stopping; })) {
            // A slow answer must not hold up `Deliver` or the other threads.
            lock.unlock();
            try {
              // An exception that left the thread's function would end the whole program. Caught,
              // it also drops a second answer still due.
              for (int i = 0; i < times; ++i) answer();
            } catch (const std::exception& error) {
              Workers::PostToMainThread(
                  [message = std::string(error.what())] { Log::Error("A service's answer failed: {}", message); });
            }
            lock.lock();
          }
          finished.push_back(std::this_thread::get_id());
        });
  }

  std::mutex mutex;
  std::condition_variable changed;
  bool stopping = false;
  std::vector<std::thread> threads;
  /// Guarded by `mutex`.
  std::vector<std::thread::id> finished;
};

}  // namespace

ServiceFate ServiceBehaviour::NextFate() {
  // Silences are used up first: with 1 silence and 2 failures, the fates run Silence, Fail, Fail,
  // Answer.
  if (silences > 0) {
    --silences;
    return ServiceFate::Silence;
  }
  if (failures > 0) {
    --failures;
    return ServiceFate::Fail;
  }
  return ServiceFate::Answer;
}

void ServiceBehaviour::Deliver(std::function<void()> answer) {
  const int times = repeats > 0 ? (--repeats, 2) : 1;
  if (!fromOtherThread) {
    CallLaterRealtime(delaySeconds, {nullptr, [answer = std::move(answer), times] {
                                       for (int i = 0; i < times; ++i) answer();
                                     }});
    return;
  }
  AnsweringThreads& threads = RunStateEndingFirst<AnsweringThreads>();
  const std::scoped_lock lock(threads.mutex);
  threads.Start(delaySeconds, times, std::move(answer));
}

}  // namespace tide
