#pragma once

#include <vector>

#include "engine/base/action.h"
#include "engine/base/profiler.h"

namespace tide {

namespace detail {

class EventBase {
 public:
  /// Removes every listener that `owner` added, lambdas included.
  void RemoveAll(const Object* owner);
  void Clear() { listeners_ = nullptr; }
  int count() const;
  bool empty() const { return count() == 0; }

 protected:
  using Listeners = std::vector<ActionBase>;

  void AddListener(const ActionBase& listener);
  void RemoveListener(const ActionBase& listener);
  bool HasListener(const ActionBase& listener) const;

  /// Shared with any raise in progress, and copied only if it is edited meanwhile. Null until a
  /// listener is first added; a list emptied later is kept, with its room.
  Ref<Listeners> listeners_;

 private:
  Listeners& Edit();
};

template <class First, class... Rest>
std::string SenderText(const First& first, const Rest&...) {
  if constexpr (std::is_convertible_v<const First*, const Object*>) {
    return static_cast<const Object&>(first).ToString();
  } else {
    return {};
  }
}
inline std::string SenderText() { return {}; }

}  // namespace detail

/// A list of listeners, called in the order in which they were added. A raise walks the list as it
/// stood, skipping listeners whose owner is gone. An event with a sender passes it first:
/// `Event<Entity&, const EntityDeathEventArgs&>`; listeners may leave it out (see `Action`).
template <class... Args>
class Event : public detail::EventBase {
 public:
  /// Adding twice calls twice.
  void Add(const Action<Args...>& listener) { AddListener(listener); }
  template <class Owner, class Function>
  void Add(const Owner& owner, Function function) {
    AddListener(Action<Args...>(owner, static_cast<Function&&>(function)));
  }

  /// Removes the last equal listener, if there is one.
  void Remove(const Action<Args...>& listener) { RemoveListener(listener); }
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(const Owner& owner, Method method) {
    RemoveListener(Action<Args...>(owner, method));
  }

  /// Removes the listener, then adds it: for code that may run more than once.
  template <class Owner, class Method>
  void AddOnce(const Owner& owner, Method method) {
    Remove(owner, method);
    Add(owner, method);
  }

  bool Contains(const Action<Args...>& listener) const { return HasListener(listener); }

  /// An exception of a listener reaches the caller.
  void Invoke(Args... args) const { Raise(args...); }

  /// An exception is logged and skips the listeners after it. False then, and without listeners.
  bool SafeInvoke(Args... args) const {
    if (!listeners_ || listeners_->empty()) return false;
    const Profiler::Scope sample("SafeInvoke");
    try {
      Raise(args...);
      return true;
    } catch (const std::exception& error) {
      LogException(error, detail::SenderText(args...));
      return false;
    }
  }

 private:
  void Raise(Args&... args) const {
    if (!listeners_) return;
    const Ref<Listeners> snapshot = listeners_;
    for (const detail::ActionBase& listener : *snapshot) detail::ActionCall<Args...>::Run(listener, args...);
  }
};

}  // namespace tide
