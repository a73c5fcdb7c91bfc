#pragma once

#include "engine/base/action.h"
#include "engine/base/list.h"

namespace tide {

/// A small state machine that code sets up, over an enumeration of states and one of events.
template <class State, class Trigger>
class EnumMachine {
 public:
  /// Gets the previous state, the event and the new state.
  using TransitionAction = Action<State, Trigger, State>;

  explicit EnumMachine(State start = {}) : current_(start) {}

  State current() const { return current_; }

  void AddTransition(State from, Trigger trigger, State to, TransitionAction action = nullptr) {
    transitions_.Add({from, trigger, to, action});
  }

  /// False, with nothing changed, if the current state has no transition for it.
  bool Fire(Trigger trigger) {
    const int index = transitions_.FindIndex(
        [&](const Transition& transition) { return transition.from == current_ && transition.trigger == trigger; });
    if (index < 0) return false;
    const Transition taken = transitions_[index];
    current_ = taken.to;
    taken.action(taken.from, trigger, taken.to);
    return true;
  }

 private:
  struct Transition {
    State from;
    Trigger trigger;
    State to;
    TransitionAction action;
  };

  State current_;
  List<Transition> transitions_;
};

}  // namespace tide
