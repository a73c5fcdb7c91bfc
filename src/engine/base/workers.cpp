#include "engine/base/workers.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/list.h"

namespace tide::Workers {
namespace {

constexpr int kGeneralThreads = 2;

struct Job {
  std::function<void()> work;
  std::function<void(std::exception_ptr)> done;
  std::exception_ptr error;
  /// A frame waits for it in a repeatable run.
  bool awaited = true;
  bool finished = false;
};

struct Queue {
  std::deque<Job*> pending;
  int unfinished = 0;
  /// Of those, the ones that a repeatable run waits for at the start of a frame.
  int awaited = 0;
  std::vector<std::thread> threads;
};

struct Pool {
  std::mutex mutex;
  std::condition_variable changed;
  Queue queues[2];
  /// In the order of posting. Jobs are deleted on the main thread, with whatever they captured.
  std::vector<std::unique_ptr<Job>> jobs;
  std::vector<std::function<void()>> mainThreadCalls;
  bool stopping = false;

  /// A program that ends without stopping its workers, as a tool or a fuzzer that calls exit does, ends them here: a
  /// thread still joinable when it is destroyed would end the program with an abort. Jobs not yet begun are dropped;
  /// those running finish first.
  ~Pool() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
      for (Queue& queue : queues) {
        queue.unfinished -= static_cast<int>(queue.pending.size());
        for (const Job* job : queue.pending) queue.awaited -= job->awaited ? 1 : 0;
        queue.pending.clear();
      }
      changed.notify_all();
    }
    for (Queue& queue : queues) {
      for (std::thread& thread : queue.threads) {
        if (thread.joinable()) thread.join();
      }
    }
  }
};

Pool pool;
const std::thread::id mainThread = std::this_thread::get_id();

Queue& QueueOf(Lane lane) { return pool.queues[static_cast<int>(lane)]; }

void Serve(Queue& queue) {
  std::unique_lock lock(pool.mutex);
  while (true) {
    pool.changed.wait(lock, [&] { return pool.stopping || !queue.pending.empty(); });
    if (queue.pending.empty()) return;
    Job* job = queue.pending.front();
    queue.pending.pop_front();
    lock.unlock();
    try {
      job->work();
    } catch (const std::exception&) {
      job->error = std::current_exception();
    }
    lock.lock();
    job->finished = true;
    --queue.unfinished;
    if (job->awaited) --queue.awaited;
    pool.changed.notify_all();
  }
}

void Deliver(const Job& job) {
  if (job.done) {
    job.done(job.error);
  } else if (job.error) {
    std::rethrow_exception(job.error);
  }
}

void Enqueue(std::function<void()> job, std::function<void(std::exception_ptr)> done, Lane lane, bool awaited) {
  const std::scoped_lock lock(pool.mutex);
  Queue& queue = QueueOf(lane);
  pool.jobs.push_back(std::make_unique<Job>(std::move(job), std::move(done)));
  pool.jobs.back()->awaited = awaited;
  queue.pending.push_back(pool.jobs.back().get());
  ++queue.unfinished;
  if (awaited) ++queue.awaited;
  const int wanted = std::min(queue.unfinished, lane == Lane::Files ? 1 : kGeneralThreads);
  if (!pool.stopping && static_cast<int>(queue.threads.size()) < wanted)
    queue.threads.emplace_back(Serve, std::ref(queue));
  pool.changed.notify_all();
}

/// In the file lane, jobs posted ahead of one that is waited for run before it, so they are done by then too.
void WaitForAwaited() {
  std::unique_lock lock(pool.mutex);
  pool.changed.wait(lock, [] { return QueueOf(Lane::Any).awaited == 0 && QueueOf(Lane::Files).awaited == 0; });
}

}  // namespace

void Post(std::function<void()> job, std::function<void(std::exception_ptr)> done, Lane lane) {
  Enqueue(std::move(job), std::move(done), lane, true);
}

void PostAhead(std::function<void()> job, Lane lane) { Enqueue(std::move(job), nullptr, lane, false); }

void PostToMainThread(std::function<void()> call) {
  const std::scoped_lock lock(pool.mutex);
  pool.mainThreadCalls.push_back(std::move(call));
}

bool IsMainThread() { return std::this_thread::get_id() == mainThread; }

void WaitFor(Lane lane) {
  if (!IsMainThread()) return;
  std::unique_lock lock(pool.mutex);
  pool.changed.wait(lock, [lane] { return QueueOf(lane).unfinished == 0; });
}

void ParallelFor(int count, const std::function<void(int)>& body) {
  if (count <= 1 || !IsMainThread()) {
    for (int i = 0; i < count; ++i) body(i);
    return;
  }
  // Each thread takes the next index until none is left. A helper that starts after the last has been taken does
  // nothing, so the caller never waits for a worker that is busy elsewhere, only for bodies already under way.
  struct Shared {
    const std::function<void(int)>* body;
    int count;
    std::atomic<int> next = 0;
    std::mutex mutex;
    std::condition_variable finished;
    int done = 0;
    std::exception_ptr error;

    void Work() {
      for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
        std::exception_ptr thrown;
        try {
          (*body)(i);
        } catch (...) {
          thrown = std::current_exception();
        }
        const std::scoped_lock lock(mutex);
        if (thrown && !error) error = thrown;
        if (++done == count) finished.notify_all();
      }
    }
  };
  const auto shared = std::make_shared<Shared>();
  shared->body = &body;
  shared->count = count;
  for (int helper = 0; helper < std::min(count - 1, kGeneralThreads); ++helper) Post([shared] { shared->Work(); });
  shared->Work();
  std::unique_lock lock(shared->mutex);
  shared->finished.wait(lock, [&] { return shared->done == count; });
  if (shared->error) std::rethrow_exception(shared->error);
}

void DeliverResults(bool waitForJobs) {
  if (waitForJobs) WaitForAwaited();
  std::vector<std::unique_ptr<Job>> finished;
  std::vector<std::function<void()>> calls;
  {
    const std::scoped_lock lock(pool.mutex);
    for (std::unique_ptr<Job>& job : pool.jobs) {
      if (job->finished) finished.push_back(std::move(job));
    }
    std::erase(pool.jobs, nullptr);
    calls.swap(pool.mainThreadCalls);
  }
  for (const std::function<void()>& call : calls) Guarded(call);
  for (const std::unique_ptr<Job>& job : finished) Guarded([&] { Deliver(*job); });
}

void Stop() {
  WaitFor(Lane::Any);
  WaitFor(Lane::Files);
  {
    const std::scoped_lock lock(pool.mutex);
    pool.stopping = true;
    pool.changed.notify_all();
  }
  for (Queue& queue : pool.queues) {
    for (std::thread& thread : queue.threads) thread.join();
    queue.threads.clear();
  }
  pool.stopping = false;
  // Nobody is left to take a result, but a failure must still be heard of.
  for (const std::unique_ptr<Job>& job : std::exchange(pool.jobs, {})) {
    if (job->error) Guarded([&] { std::rethrow_exception(job->error); });
  }
  pool.mainThreadCalls.clear();
}

}  // namespace tide::Workers
