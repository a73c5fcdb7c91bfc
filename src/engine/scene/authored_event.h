#pragma once

#include "engine/base/event.h"
#include "engine/reflect/reflect.h"

namespace tide {

class SceneObject;

/// A call that content binds to an event: `{target: ../Popup, method: Close}`, or just `Close` for the nearest
/// component at or above the event's own object that has such a `METHOD`. "SetActive" acts on the object itself.
struct AuthoredCall {
  REFLECTED_STRUCT(AuthoredCall)

  /// `eventArgument` is passed unless the call has an `argument` of its own.
  void Run(const Json& eventArgument) const;

  Handle<SceneObject> target;
  std::string method;
  Json argument;
};

/// An event with no argument or one that content can bind calls to. They run before the listeners added by
/// code, survive `Clear`, and are all that a copy of the object keeps. In content: one call, or a list.
template <class... Args>
class AuthoredEvent : public Event<Args...> {
 public:
  void Invoke(Args... args) const {
    Json argument;
    if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<Json, Args> && ...)) argument = Json(args...);
    for (const AuthoredCall& call : calls.Copy()) call.Run(argument);
    Event<Args...>::Invoke(args...);
  }
  bool SafeInvoke(Args... args) const {
    return Guarded([&] { Invoke(args...); });
  }

  List<AuthoredCall> calls;
};

namespace detail {
const TypeInfo& AuthoredEventType();
}

template <class... Args>
struct TypeOfImpl<AuthoredEvent<Args...>> {
  static const TypeInfo& Get() { return detail::AuthoredEventType(); }
};

}  // namespace tide
