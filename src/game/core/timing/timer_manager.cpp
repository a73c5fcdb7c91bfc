#include "game/core/timing/timer_manager.h"

#include "game/core/timing/interval_action.h"

namespace tide {

REFLECT(TimerManager) { FIELD(log); }

void TimerManager::StartTimer(const Ref<ITimer>& timer) {
  timer->SetActive(true);
  if (!listed_.Contains(timer) && !pendingAdd_.Contains(timer)) pendingAdd_.Add(timer);
  pendingRemove_.Remove(timer);
  LogTimer("Start timer: ", *timer);
}

void TimerManager::StopTimer(const Ref<ITimer>& timer) {
  if (!timer) return;
  pendingRemove_.Add(timer);
  timer->SetActive(false);
  LogTimer("Stop timer: ", *timer);
}

void TimerManager::StopAllTimers() {
  for (const Ref<ITimer>& timer : timerList_) {
    timer->SetActive(false);
    pendingRemove_.Add(timer);
  }
}

void TimerManager::KeepWhileExecuting(const Ref<IIntervalAction>& action) {
  if (executing_.Add(action)) executingActions_.Add(action);
}

void TimerManager::OnFrame() {
  ApplyPendingChanges();
  const float deltaTime = Time::delta();
  for (const Ref<ITimer>& timer : timerList_) {
    if (!IsPendingRemoval(*timer, timer)) UpdateTimer(timer, deltaTime);
  }
  executingActions_.RemoveAll([this](const Ref<IIntervalAction>& action) {
    if (action->IsExecuting()) return false;
    executing_.Remove(action);
    return true;
  });
}

void TimerManager::ApplyPendingChanges() {
  for (const Ref<ITimer>& timer : pendingAdd_) listed_.Add(timer);
  timerList_.AddRange(pendingAdd_);
  pendingAdd_.clear();
  if (pendingRemove_.empty()) return;
  int leaving = 0;
  for (const Ref<ITimer>& timer : pendingRemove_) leaving += listed_.Remove(timer);
  // The walk keeps the order of those that stay, and looks no further than the last to leave. It asks the set rather
  // than the timers, which are not to be read again before their turn.
  timerList_.RemoveAll([&](const Ref<ITimer>& timer) {
    if (leaving == 0 || !pendingRemove_.Contains(timer)) return false;
    --leaving;
    return true;
  });
  pendingRemove_.clear();
}

void TimerManager::UpdateTimer(const Ref<ITimer>& timer, float deltaTime) {
  try {
    if (timer->Update(deltaTime)) return;
    LogTimer("timer completed: ", *timer);
    pendingRemove_.Add(timer);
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
