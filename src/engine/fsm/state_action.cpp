/*
 * Connects actions to their machine: finishing only raises a flag that the machine looks at later,
 * and reading a state advances a counter that tells machines to remake their name keys.
 */
#include "engine/fsm/state_action.h"

#include <atomic>

#include "engine/fsm/state_machine.h"

namespace tide {

REFLECT(StateAction) {}

REFLECT(MachineState) {
  FIELD(name);
  FIELD(actions);
  FIELD_AS("on", transitions);
}

namespace {

std::atomic<unsigned> stateWrites{0};

}  // namespace

unsigned MachineState::writes() { return stateWrites.load(std::memory_order_relaxed); }

void MachineState::OnAfterRead() { stateWrites.fetch_add(1, std::memory_order_relaxed); }

void StateAction::Finish() {
  // Repeated calls within one entry do nothing, so the machine checks its actions once for each
  // finish.
  if (std::exchange(finished_, true)) return;
  if (StateMachine* machine = machine_.get()) machine->finishPending_ = true;
}

Handle<SceneObject> StateAction::owner() const { return machine_ ? machine_->object() : nullptr; }

const MachineState& StateAction::state() const {
  if (!machine_) ThrowNone();
  return *state_;
}

void StateAction::SendEvent(const std::string& eventName) const {
  if (!eventName.empty()) machine_->SendEvent(eventName);
}

}  // namespace tide
