#pragma once

#include "engine/reflect/reflect.h"

namespace tide {

class SceneObject;
class StateMachine;
struct MachineState;

/// For fields that name an event: `FIELD(finishEvent).RefersTo(kMachineEvents)`. Some machine must take it.
inline constexpr const char* kMachineEvents = "machine event";

/// Something a state does. The same object serves every entry into its state, so its fields keep their values.
class StateAction : public Record {
  REFLECTED(StateAction, Record)

 public:
  /// Cleared on each entry.
  bool finished() const { return finished_; }
  /// Ends this action's updates; the hook goes on. Once all of a state's actions have finished, the machine
  /// takes "FINISHED": after the running hooks, or else on its next frame.
  void Finish();

  Handle<StateMachine> machine() const { return machine_; }
  /// The machine's object.
  Handle<SceneObject> owner() const;
  /// The state it belongs to, with its name and all its actions.
  const MachineState& state() const;

 protected:
  virtual void OnEnter() {}
  /// Once a frame until it finishes.
  virtual void OnUpdate() { updates_ = false; }
  /// Also for an action that has finished, and when the machine is switched off.
  virtual void OnExit() {}

  /// Sends an event to its own machine. An empty name does nothing.
  void SendEvent(const std::string& eventName) const;

 private:
  friend class StateMachine;

  // The flags that the machine's frame reads come first, so that they mostly share a line of memory with the start
  // of the object, which its call of the update reads next.
  bool entered_ = false;
  bool finished_ = false;
  /// Until its first update shows that it does nothing there; its machine then stops calling it.
  bool updates_ = true;
  Handle<StateMachine> machine_;
  const MachineState* state_ = nullptr;
};

struct MachineState {
  REFLECTED_STRUCT(MachineState)

  /// Changes whenever any state is read or copied, so that a machine can tell that its list may have changed.
  static unsigned writes();
  void OnAfterRead();

  template <class T>
  List<Ref<T>> ActionsOfType() const {
    List<Ref<T>> found;
    for (const Ref<StateAction>& action : actions) {
      if (Ref<T> typed = action.As<T>()) found.Add(typed);
    }
    return found;
  }

  std::string name;
  List<Ref<StateAction>> actions;
  /// The state that each event leads to. These come before the machine's global transitions.
  Map<std::string, std::string> transitions;
};

}  // namespace tide
