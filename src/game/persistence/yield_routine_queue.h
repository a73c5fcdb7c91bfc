#pragma once

#include <map>

#include "engine/engine.h"

namespace tide {

/// "Class Method": the class that declares the method, and its name, as the compiler spells them in this function's
/// own signature ("... [method = &tide::Beacon::Recharge]").
template <auto method>
std::string MethodName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const size_t start = signature.find("= &") + 3;
  const std::string_view path = signature.substr(start, signature.find_first_of("];", start) - start);
  const size_t split = path.rfind("::");
  const std::string_view owner = path.substr(0, split);
  const size_t ownerStart = owner.rfind("::");
  return fmt::format("{} {}", ownerStart == owner.npos ? owner : owner.substr(ownerStart + 2), path.substr(split + 2));
}

/// One step of a `YieldRoutineQueue`: a handler, or in a subclass a routine of its own.
template <class T>
class YieldRoutineQueueItem {
 public:
  using Handler = Action<Object&, const T&>;

  YieldRoutineQueueItem() = default;
  YieldRoutineQueueItem(Handler handler, int priority, bool isBlocking, std::string name = {})
      : eventHandler(std::move(handler)), isBlocking(isBlocking), name(std::move(name)), priority_(priority) {}
  virtual ~YieldRoutineQueueItem() = default;

  /// How the step is named in the log.
  virtual std::string ToString() const {
    if (!name.empty()) return name;
    const Handle<Object> owner = eventHandler.owner();
    return fmt::format("{} step at priority {}", owner ? owner->className() : "YieldRoutineQueueItem", priority());
  }
  virtual int priority() const { return priority_; }
  /// Does the step's work, or answers the routine that will.
  virtual std::optional<Routine> GetRoutine(Object& sender, const T& args) {
    eventHandler(sender, args);
    return std::nullopt;
  }

  Handler eventHandler;
  /// The queue waits for the routine of every step but a blocking one.
  bool isBlocking = false;
  /// The handler's method, as `MethodName` gives it; empty for a handler that is no method.
  std::string name;

 private:
  int priority_ = 0;
};

/// Steps that run by ascending priority, and within one priority in the order in which they came. Steps may be added
/// and removed while the queue runs; one that fails is logged, and the others still run.
template <class T>
class YieldRoutineQueue {
 public:
  using Item = YieldRoutineQueueItem<T>;
  using Handler = typename Item::Handler;

  /// Of the step that is running or ran last; 0 before the first.
  int currentRunningPriority() const { return currentRunningPriority_; }

  void AddRoutine(const Handler& handler, int priority, bool isBlocking, std::string name = {}) {
    AddRoutine(MakeRef<Item>(handler, priority, isBlocking, std::move(name)), priority);
  }
  void AddRoutine(Ref<Item> item, int priority) {
    Ref<Item>& place = queue_.emplace(priority, item)->second;
    if (item->eventHandler) eventHandlerLookup_[item->eventHandler.owner()].Insert(0, &place);
  }

  /// Removes the step that was added last with this handler.
  void RemoveRoutine(const Handler& handler) {
    const List<Ref<Item>*>* places = eventHandlerLookup_.Find(handler.owner());
    if (!places) return;
    Ref<Item>* place = places->Find([&](Ref<Item>* item) { return *item && (*item)->eventHandler == handler; });
    if (place) *place = nullptr;
  }
  void RemoveRoutine(Ref<Item> item) {
    for (auto& [priority, queued] : queue_) {
      if (queued == item) queued = nullptr;
    }
  }

  /// The queue must outlive the routine.
  Routine StartRoutineQueue(Handle<Object> sender, T args) {
    for (const auto& [priority, queued] : queue_) {
      const Ref<Item> item = queued;
      if (!item) continue;
      currentRunningPriority_ = priority;
      try {
        std::optional<Routine> routine = item->GetRoutine(*sender, args);
        if (routine && !item->isBlocking) co_await *routine;
      } catch (const std::exception& error) {
        Log::Error("Stage init error: {}\nError: {}\n{}", item->ToString(), error.what(), StackTraceOf(error));
      }
    }
  }

 private:
  /// A removed step leaves an empty place, so that neither the walk nor the lookup loses its footing.
  std::multimap<int, Ref<Item>> queue_;
  /// The places of each owner's steps, newest first.
  Map<Handle<Object>, List<Ref<Item>*>> eventHandlerLookup_;
  int currentRunningPriority_ = 0;
};

}  // namespace tide
