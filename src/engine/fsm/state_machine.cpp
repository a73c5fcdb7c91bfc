/*
 * Runs one active state at a time and changes it through a queue. SendEvent and SetState add a
 * request, TakeRequests resolves and takes them one by one, and SwitchTo runs the exit hooks, the
 * event and the enter hooks. OnFrame starts the machine if needed, updates the unfinished actions
 * and then handles what they finished. Hooks can leave the state in the middle of a loop, so loops
 * over its actions compare visit_ with the value they began with.
 */
#include "engine/fsm/state_machine.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace tide {
namespace {

/// More changes of state than this in one call are a loop in the content.
constexpr int kMaxSwitches = 100;

std::uint32_t NameKey(std::string_view name) { return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name)); }

}  // namespace

REFLECT(StateMachine) {
  FIELD(machineName);
  FIELD(startState);
  FIELD(globalPrefix);
  FIELD(globalTransitions);
  FIELD(variables);
  FIELD(states_);
  METHOD(SendEvent);
  SHORTHAND(ReadShortForm);
}

List<Handle<StateMachine>> StateMachine::FindAll(const SceneObject& root, std::string_view machineName) {
  return root.GetComponentsInChildren<StateMachine>(true).Where(
      [&](const Handle<StateMachine>& machine) { return machine->machineName == machineName; });
}

const std::string& StateMachine::activeStateName() const {
  static const std::string none;
  return active_ ? active_->name : none;
}

void StateMachine::SendEvent(const std::string& eventName) {
  // The event must meet the start state's transitions, even if no frame has run yet.
  Start();
  if (!isActiveAndEnabled()) return;
  requests_.Add({eventName});
  TakeRequests();
}

void StateMachine::SetState(const std::string& stateName) {
  if (!isActiveAndEnabled()) return;
  requests_.Add({stateName, true});
  TakeRequests();
}

void StateMachine::Start() {
  // During a change, the start state would be queued behind it and entered afterwards, so nothing
  // is done then.
  if (stopped_ && !switching_ && !states_.empty()) SetState(startState.empty() ? states_.front().name : startState);
}

void StateMachine::OnEnable() {
  // An object that comes to life may be sent events before this component has had its turn.
  if (stopped_) active_ = nullptr;
}

void StateMachine::OnFrame() {
  Start();
  if (stopped_) return;
  const int visit = visit_;
  if (updatingCount_ < 0) {
    for (const Ref<StateAction>& action : active_->actions) {
      if (visit != visit_) break;
      if (!action->finished_) Guarded([&] { action->OnUpdate(); });
    }
  }
  for (int i = 0; i < updatingCount_ && visit == visit_; ++i) {
    StateAction* action = updating_[i];
    if (action->finished_) continue;
    Guarded([&] { action->OnUpdate(); });
    if (action->updates_ || visit != visit_) continue;
    // The base OnUpdate has cleared updates_, so the action is dropped. With three kept and the
    // second dropped, the third moves to slot 1, and stepping i back makes it the next one
    // updated.
    std::shift_left(updating_.begin() + i, updating_.begin() + updatingCount_, 1);
    --updatingCount_;
    --i;
  }
  if (finishPending_ || !requests_.empty()) TakeRequests();
}

void StateMachine::OnDisable() {
  stopped_ = true;
  // What the exit hooks would reach for is going too.
  if (!Scenes::unloading() && !Runtime::Current().quitting()) ExitActiveState();
  // Leftover requests must not be taken when the machine is switched on again.
  requests_.clear();
}

const MachineState* StateMachine::FindState(std::string_view stateName) const {
  const int index = states_.FindIndex([&](const MachineState& state) { return state.name == stateName; });
  return index >= 0 ? &states_[index] : nullptr;
}

const MachineState* StateMachine::FindStateByKey(std::string_view stateName) const {
  if (nameKeysMadeAt_ != MachineState::writes() || nameKeys_.count() != states_.count()) MakeNameKeys();
  const std::uint32_t key = NameKey(stateName);
  for (int i = 0; i < nameKeys_.count(); ++i) {
    // Different names can share a 32-bit key, so the name itself decides.
    if (nameKeys_[i] == key && states_[i].name == stateName) return &states_[i];
  }
  return nullptr;
}

void StateMachine::MakeNameKeys() const {
  nameKeys_.clear();
  for (const MachineState& state : states_) nameKeys_.Add(NameKey(state.name));
  nameKeysMadeAt_ = MachineState::writes();
}

const MachineState* StateMachine::TargetOf(const Request& request) const {
  if (request.forced) return FindStateByKey(request.name);
  // A local transition hides a global one for the same event, even if its target is unknown.
  if (const std::string* local = active_ ? active_->transitions.Find(request.name) : nullptr) {
    return FindStateByKey(*local);
  }
  if (const std::string* global = globalTransitions.Find(request.name)) return FindStateByKey(*global);
  if (globalPrefix.empty() || !request.name.starts_with(globalPrefix)) return nullptr;
  // With the prefix "GO_", the event "GO_Idle" leads to the state "Idle".
  return FindStateByKey(std::string_view(request.name).substr(globalPrefix.size()));
}

bool StateMachine::TakeFinished() {
  // finishTaken_ limits this to one FINISHED per entry. Clearing the pending flag saves looking
  // through the actions again until another one finishes.
  if (stopped_ || finishTaken_ || !std::exchange(finishPending_, false)) return false;
  finishTaken_ = active_->actions.All([](const Ref<StateAction>& action) { return action->finished_; });
  if (finishTaken_) requests_.Add({kFinished});
  return finishTaken_;
}

void StateMachine::TakeRequests() {
  // A call from inside a hook returns here; its request is already queued and the outer loop takes
  // it. FINISHED is considered only once the queue is empty.
  if (std::exchange(switching_, true)) return;
  for (int switches = 0; isActiveAndEnabled() && (!requests_.empty() || TakeFinished());) {
    const MachineState* target = TargetOf(requests_.front());
    requests_.RemoveAt(0);
    if (!target) continue;
    if (++switches > kMaxSwitches) {
      Log::Error("State machine {} of {} loops through state {}", machineName, name(), target->name);
      requests_.clear();
      // Keeps the state where the loop was cut, at the 101st change, from sending FINISHED again
      // on the next frame.
      finishTaken_ = true;
      break;
    }
    SwitchTo(*target);
  }
  switching_ = false;
}

void StateMachine::SwitchTo(const MachineState& state) {
  ExitActiveState();
  // An exit hook may have switched the machine off.
  if (!isActiveAndEnabled()) return;
  active_ = &state;
  stopped_ = false;
  finishTaken_ = false;
  // Has the new state checked even if no Finish call follows, as in a state without actions.
  finishPending_ = true;
  for (const Ref<StateAction>& action : state.actions) {
    action->machine_ = this;
    action->state_ = &state;
    // All actions are reset before the first hook, so if one finishes a later one on entry, that
    // is not undone.
    action->finished_ = false;
  }
  KeepUpdatingActions();
  // Requests made from here on are only queued, but switching the machine off leaves the state at
  // once, and the remaining actions are then not entered.
  const int visit = visit_;
  StateChanged.SafeInvoke(state.name);
  for (const Ref<StateAction>& action : state.actions) {
    if (visit != visit_) break;
    // Set before the hook, so that OnExit follows even if the state is left during OnEnter.
    action->entered_ = true;
    Guarded([&] { action->OnEnter(); });
  }
}

void StateMachine::KeepUpdatingActions() {
  updatingCount_ = 0;
  for (const Ref<StateAction>& action : active_->actions) {
    if (!action->updates_) continue;
    if (updatingCount_ == kKeptUpdates) {
      // A seventh updating action does not fit, so OnFrame goes through the state's whole list
      // instead.
      updatingCount_ = -1;
      return;
    }
    updating_[updatingCount_++] = action.get();
  }
}

void StateMachine::ExitActiveState() {
  ++visit_;
  if (!active_) return;
  for (const Ref<StateAction>& action : active_->actions) {
    // Clearing the flag first gives each entry at most one OnExit, and actions that were never
    // reached get none.
    if (std::exchange(action->entered_, false)) Guarded([&] { action->OnExit(); });
  }
}

}  // namespace tide
