#pragma once

#include <concepts>
#include <cstring>

#include "engine/base/object.h"

namespace tide {

namespace detail {

/// Calls `function` with as many of the last arguments as it takes.
template <class Function, class... Args>
void CallWithTail(Function& function, Args&&... args);

template <class Function, class First, class... Rest>
void CallWithoutFirst(Function& function, First&&, Rest&&... rest) {
  CallWithTail(function, static_cast<Rest&&>(rest)...);
}

template <class Function, class... Args>
void CallWithTail(Function& function, Args&&... args) {
  if constexpr (requires { function(static_cast<Args&&>(args)...); }) {
    // Not cast to void: a routine that is made and dropped must not pass unnoticed.
    function(static_cast<Args&&>(args)...);
  } else {
    static_assert(sizeof...(Args) > 0, "The listener's parameters do not fit the arguments");
    CallWithoutFirst(function, static_cast<Args&&>(args)...);
  }
}

template <class Target, class Method>
struct BoundMethod {
  Target* target;
  Method method;

  template <class... Args>
  auto operator()(Args&&... args) const -> decltype((target->*method)(static_cast<Args&&>(args)...)) {
    return (target->*method)(static_cast<Args&&>(args)...);
  }
};

/// What every `Action` holds, whatever its arguments.
class ActionBase {
 public:
  /// False for an empty action, and for one whose owner is gone.
  explicit operator bool() const { return thunk_ && (!owner_ || IsLive(ownerId_)); }
  Handle<Object> owner() const { return *this ? const_cast<Object*>(owner_) : nullptr; }
  bool SameListener(const ActionBase& other) const;
  bool OwnedBy(const Object* owner) const { return owner_ == owner; }

 protected:
  void SetOwner(const Object* owner);

  /// Keeps the closure and a counted owner alive while they are being called.
  struct Pin {
    explicit Pin(const ActionBase& action);
    Ref<void> closure;
    Ref<const void> owner;
  };

  void (*thunk_)() = nullptr;
  const Object* owner_ = nullptr;
  ObjectId ownerId_;
  Ref<void> closure_;
  alignas(void*) unsigned char method_[3 * sizeof(void*)] = {};

  template <class...>
  friend struct ActionCall;
};

template <class... Args>
struct ActionCall {
  static void Run(const ActionBase& action, Args&... args) {
    if (!action) return;
    ActionBase::Pin pin(action);
    const void* state = action.closure_ ? action.closure_.get() : action.method_;
    reinterpret_cast<void (*)(const void*, Args&...)>(action.thunk_)(state, args...);
  }
};

}  // namespace detail

/// A callback that is safe to keep: it does nothing once its owner is gone, or when it is empty.
///
///   {this, &Beacon::OnAlarm}          equal to any other of the same owner and method
///   {this, [this, amount] { ... }}    equal to its own copies
///   {nullptr, [record] { ... }}       no owner: for lambdas that hold only values, `Ref`s and `Handle`s
///
/// The function may leave out leading parameters (a sender, usually), or all of them.
template <class... Args>
class Action : public detail::ActionBase {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  template <class Owner, class Function>
  Action(Owner* owner, Function function) {
    if (!owner) ThrowNone();
    SetOwner(owner);
    if constexpr (std::is_member_function_pointer_v<Function>) {
      using Bound = detail::BoundMethod<Owner, Function>;
      static_assert(sizeof(Bound) == sizeof(method_));
      Bound bound{owner, function};
      std::memcpy(method_, &bound, sizeof(bound));
      SetThunk([](const void* state, Args&... args) {
        Bound copy;
        std::memcpy(&copy, state, sizeof(copy));
        detail::CallWithTail(copy, args...);
      });
    } else {
      SetClosure(static_cast<Function&&>(function));
    }
  }
  template <class Owner, class Function>
  Action(const Handle<Owner>& owner, Function function) : Action(owner.get(), static_cast<Function&&>(function)) {}
  template <class Owner, class Function>
  Action(const Ref<Owner>& owner, Function function) : Action(owner.get(), static_cast<Function&&>(function)) {}
  template <class Function>
  Action(std::nullptr_t, Function function) {
    SetClosure(static_cast<Function&&>(function));
  }

  /// Lets an exception through.
  void operator()(Args... args) const { detail::ActionCall<Args...>::Run(*this, args...); }

  /// Logs an exception. False if it threw or if there was nothing to call.
  bool SafeInvoke(Args... args) const {
    if (!*this) return false;
    try {
      detail::ActionCall<Args...>::Run(*this, args...);
      return true;
    } catch (const std::exception& error) {
      LogException(error);
      return false;
    }
  }

  bool operator==(const Action& other) const { return SameListener(other); }

 private:
  void SetThunk(void (*thunk)(const void*, Args&...)) { thunk_ = reinterpret_cast<void (*)()>(thunk); }

  template <class Function>
  void SetClosure(Function function) {
    auto* box = new RefBox<Function>(static_cast<Function&&>(function));
    closure_ = Ref<void>(&box->value, box);
    SetThunk([](const void* state, Args&... args) {
      detail::CallWithTail(*static_cast<Function*>(const_cast<void*>(state)), args...);
    });
  }
};

}  // namespace tide
