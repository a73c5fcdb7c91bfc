#pragma once

#include "engine/engine.h"

namespace tide {

/// Takes back one change. Like any action, it does nothing once its owner is gone.
using Undo = Action<>;

/// Adds a listener to an event of `holder`, and answers what removes it.
template <class Holder, class... Args>
Undo Listen(Handle<Holder> holder, Event<Args...>& event, const std::type_identity_t<Action<Args...>>& listener) {
  event.Add(listener);
  return {holder, [&event, listener] { event.Remove(listener); }};
}

inline Undo UndoBoth(Undo first, Undo second) {
  return {nullptr, [first, second] {
            first();
            second();
          }};
}

}  // namespace tide
