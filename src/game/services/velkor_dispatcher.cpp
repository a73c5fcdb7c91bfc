/*
 * Hands work to the main thread through one shared queue. RunOnMainThread() adds to it under a
 * mutex, and the component that Initialize() creates empties it in OnFrame(). An atomic flag lets
 * a frame without work skip the lock.
 */
#include "game/services/velkor_dispatcher.h"

#include <mutex>

namespace tide {

REFLECT(VelkorDispatcher) {}

namespace {

using Jobs = List<std::function<void()>>;

/// Other threads reach it only once the main thread has made it.
struct DispatcherQueue {
  std::mutex mutex;
  Jobs waiting;
  std::atomic<bool> jobsWaiting = false;
  std::atomic<bool> initialized = false;
};

}  // namespace

void VelkorDispatcher::Initialize() {
  // The exchange tests and sets the flag in one step, so a second call returns before it creates
  // another object.
  if (RunState<DispatcherQueue>().initialized.exchange(true)) return;
  const Handle<SceneObject> object = SceneObject::Create("VelkorDispatcher");
  Scenes::MakePersistent(object);
  object->AddComponent<VelkorDispatcher>();
}

void VelkorDispatcher::RunOnMainThread(std::function<void()> action) {
  DispatcherQueue& queue = RunState<DispatcherQueue>();
  // This only logs: the action is still queued, and waits for the first frame of a dispatcher.
  if (!queue.initialized) Log::Error("[VelkorDispatcher] Please run Initialize() before calling RunOnMainThread");
  const std::lock_guard lock(queue.mutex);
  queue.waiting.Add(std::move(action));
  queue.jobsWaiting = true;
}

void VelkorDispatcher::OnFrame() {
  DispatcherQueue& queue = RunState<DispatcherQueue>();
  if (!queue.jobsWaiting) return;
  Jobs executing;
  {
    const std::lock_guard lock(queue.mutex);
    // Swapping the list out keeps the lock short and lets an action call RunOnMainThread() itself
    // without a deadlock. What it queues then runs in a later frame.
    executing.swap(queue.waiting);
    queue.jobsWaiting = false;
  }
  for (const std::function<void()>& action : executing) action();
}

}  // namespace tide
