#include "game/core/timing/timer_manager.h"

#include "game/core/timing/interval_action.h"

namespace tide {

REFLECT(TimerManager) { FIELD(log); }

void TimerManager::StartTimer(const Ref<ITimer>& timer) {
  timer->SetActive(true);
  if (!timerList_.Contains(timer) && !pendingAdd_.Contains(timer)) pendingAdd_.Add(timer);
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
  if (!executingActions_.Contains(action)) executingActions_.Add(action);
}

void TimerManager::OnFrame() {
  ApplyPendingChanges();
  const float deltaTime = Time::delta();
  for (const Ref<ITimer>& timer : timerList_) {
    if (!pendingRemove_.Contains(timer)) UpdateTimer(timer, deltaTime);
  }
  executingActions_.RemoveAll([](const Ref<IIntervalAction>& action) { return !action->IsExecuting(); });
}

void TimerManager::ApplyPendingChanges() {
  timerList_.AddRange(pendingAdd_);
  pendingAdd_.clear();
  if (pendingRemove_.empty()) return;
  timerList_.RemoveAll([this](const Ref<ITimer>& timer) { return pendingRemove_.Contains(timer); });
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
