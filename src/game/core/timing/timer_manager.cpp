#include "game/core/timing/timer_manager.h"

#include <bit>
#include <cstdint>

#include "game/core/timing/interval_action.h"

namespace tide {

REFLECT(TimerManager) { FIELD(log); }

void TimerManager::StartTimer(const Ref<ITimer>& timer) {
  timer->SetActive(true);
  if (std::exchange(timer->marks_.listedBy, this) != this) pendingAdd_.Add(timer);
  timer->marks_.leaving = false;
  LogTimer("Start timer: ", *timer);
}

void TimerManager::StopTimer(const Ref<ITimer>& timer) {
  if (!timer) return;
  QueueRemoval(timer);
  timer->SetActive(false);
  LogTimer("Stop timer: ", *timer);
}

void TimerManager::StopAllTimers() {
  for (const Ref<ITimer>& timer : timerList_) {
    timer->SetActive(false);
    QueueRemoval(timer);
  }
}

TimerManager::~TimerManager() {
  // A timer that outlives this manager is unmarked, unless the next manager has taken it up already.
  for (const List<Ref<ITimer>>* list : {&timerList_, &pendingAdd_}) {
    for (const Ref<ITimer>& timer : *list) {
      ITimer::ManagerMarks& marks = timer->marks_;
      if (marks.listedBy == this) {
        marks.listedBy = nullptr;
        marks.leaving = false;
      }
    }
  }
}

void TimerManager::QueueRemoval(const Ref<ITimer>& timer) {
  if (!std::exchange(timer->marks_.leaving, true)) pendingRemove_.Add(timer);
}

void TimerManager::KeepWhileExecuting(const Ref<IIntervalAction>& action) {
  if (executing_.Add(action)) executingActions_.Add(action);
}

void TimerManager::OnFrame() {
  ApplyPendingChanges();
  const float deltaTime = Time::delta();
  for (const Ref<ITimer>& timer : timerList_) {
    if (!IsPendingRemoval(*timer)) UpdateTimer(timer, deltaTime);
  }
  executingActions_.RemoveAll([this](const Ref<IIntervalAction>& action) {
    if (action->IsExecuting()) return false;
    executing_.Remove(action);
    return true;
  });
}

void TimerManager::ApplyPendingChanges() {
  timerList_.AddRange(pendingAdd_);
  pendingAdd_.clear();
  if (pendingRemove_.empty()) return;
  // Each timer that leaves is taken once, however often it was queued.
  for (const Ref<ITimer>& timer : pendingRemove_) {
    ITimer::ManagerMarks& marks = timer->marks_;
    if (!std::exchange(marks.leaving, false) || marks.listedBy != this) continue;
    marks.listedBy = nullptr;
    leavingNow_.Add(timer.get());
  }
  int leaving = leavingNow_.count();
  if (leaving == 0) return pendingRemove_.clear();
  // The few that leave go into an open table at least twice as large, looked up by address: the walk below asks it
  // rather than reading the timers, which are not to be read again before their turn.
  const size_t size = std::bit_ceil(2 * leavingNow_.size());
  const size_t mask = size - 1;
  const auto slotOf = [mask](const ITimer* timer) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(timer) >> 4) * 0x9E3779B97F4A7C15ull) & mask;
  };
  leavingTable_.assign(size, nullptr);
  for (const ITimer* timer : leavingNow_) {
    size_t slot = slotOf(timer);
    while (leavingTable_[slot]) slot = (slot + 1) & mask;
    leavingTable_[slot] = timer;
  }
  const auto leaves = [&](const ITimer* timer) {
    for (size_t slot = slotOf(timer);; slot = (slot + 1) & mask) {
      if (leavingTable_[slot] == timer) return true;
      if (!leavingTable_[slot]) return false;
    }
  };
  // The walk keeps the order of those that stay, and looks no further than the last to leave.
  timerList_.RemoveAll([&](const Ref<ITimer>& timer) {
    if (leaving == 0 || !leaves(timer.get())) return false;
    --leaving;
    return true;
  });
  leavingNow_.clear();
  pendingRemove_.clear();
}

void TimerManager::UpdateTimer(const Ref<ITimer>& timer, float deltaTime) {
  try {
    if (timer->Update(deltaTime)) return;
    LogTimer("timer completed: ", *timer);
    QueueRemoval(timer);
    timer->SetActive(false);
    timer->Complete();
  } catch (const std::exception& error) {
    Log::Error("Timer error: {} {}", error.what(), StackTraceOf(error));
  }
}

void TimerManager::LogTimer(std::string_view prefix, const ITimer& timer) const {
  if (!log) return;
  if (const auto* object = dynamic_cast<const Object*>(&timer)) Log::Info("{}{}", prefix, object->ToString());
}

}  // namespace tide
