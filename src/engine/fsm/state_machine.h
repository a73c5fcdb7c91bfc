#pragma once

#include <array>
#include <cstdint>

#include "engine/fsm/state_action.h"
#include "engine/scene/component.h"

namespace tide {

/// Named states with actions and transitions, authored in content (docs/simulation.md).
///
/// Each time it is switched on it begins afresh: it enters the start state on its next frame, or as soon as it
/// is sent an event. Switching it off runs the exit hooks, and it then ignores events.
class StateMachine : public Component {
  REFLECTED(StateMachine, Component)

 private:
  /// An event, or with `forced` a state.
  struct Request {
    std::string name;
    bool forced = false;
  };

  /// The active state's actions that do something in their updates, kept here so that a frame reads no more than
  /// the machine and those actions. Past its size the frame goes through the state's own list.
  static constexpr int kKeptUpdates = 6;

  // What a frame reads comes first, next to the component's own flags, in the order that a frame with nothing to
  // do reads it; the authored fields follow.

  /// Until it has entered a state since it was switched on.
  bool stopped_ = true;
  bool switching_ = false;
  bool finishTaken_ = false;
  /// Set when an action finishes or a state is entered: only then can every action of the state have finished.
  bool finishPending_ = false;
  /// -1 when the active state has more of them than are kept.
  int updatingCount_ = 0;
  /// Changes whenever a state is left, so that a loop over its actions can tell.
  int visit_ = 0;
  List<Request> requests_;
  std::array<StateAction*, kKeptUpdates> updating_{};
  const MachineState* active_ = nullptr;
  List<MachineState> states_;
  /// A short key of each state's name, in the order of the states: a change of state reads these and the state
  /// that it finds, rather than the name of every state before that one. Made again whenever the states may have
  /// been read or copied since.
  mutable List<std::uint32_t> nameKeys_;
  mutable unsigned nameKeysMadeAt_ = 0;

 public:
  static constexpr const char* kFinished = "FINISHED";

  /// The machines of that name on the object or below it, inactive ones included.
  static List<Handle<StateMachine>> FindAll(const SceneObject& root, std::string_view machineName);

  std::string machineName;
  /// Empty for the first state.
  std::string startState;
  /// If set, this followed by a state's name is an event that leads to that state from anywhere.
  std::string globalPrefix;
  Map<std::string, std::string> globalTransitions;
  /// Scene objects by name, for the actions and for whoever drives the machine.
  Map<std::string, Handle<SceneObject>> variables;

  /// With the new state's name, after the exit hooks and before the enter hooks. Also when a state is re-entered.
  Event<const std::string&> StateChanged;

  /// In the order of the content. Can be read from a template.
  const List<MachineState>& states() const { return states_; }
  /// Empty until it has started.
  const std::string& activeStateName() const;

  /// Changes state before it returns, or does nothing if there is no transition. An event sent during a change
  /// of state is taken after that change, before the outermost call returns.
  void SendEvent(const std::string& eventName);
  /// Enters the state without a transition. Does nothing for an unknown name.
  void SetState(const std::string& stateName);
  /// Enters the start state now, if it is switched on and has not started yet.
  void Start();

  void CheckContent(ContentCheck& check) const override;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  friend class StateAction;

  static bool ReadShortForm(StateMachine& machine, const Json& json, JsonReader& reader);

  const MachineState* FindState(std::string_view stateName) const;
  /// The same state as `FindState`, by the keys of the names.
  const MachineState* FindStateByKey(std::string_view stateName) const;
  void MakeNameKeys() const;
  const MachineState* TargetOf(const Request& request) const;
  bool TakeFinished();
  void TakeRequests();
  void SwitchTo(const MachineState& state);
  void ExitActiveState();
  void KeepUpdatingActions();
};

}  // namespace tide
