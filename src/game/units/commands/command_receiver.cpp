/*
 * Takes a command from request to clean-up: it is checked, then either run on the spot or
 * installed as the current one and passed to the command machine as an event. Ending is a round
 * trip: FinishCommand merely sends the finishing event, and OnCommandFinished does the clearing.
 * The current command, its target entity and its target position describe one order between them,
 * so they are set together in Install and changed in step by the two update methods.
 */
#include "game/units/commands/command_receiver.h"

#include "engine/fsm/state_machine.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/game_utils.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

Handle<SurvivalMovementController> ControllerOf(Handle<Unit> unit) { return unit ? unit->movementController : nullptr; }

}  // namespace

REFLECT(CommandReceiver) { FIELD(commandReceiveInterval); }

Handle<StateMachine> CommandReceiver::commandFsm() const { return unit() ? unit()->commandFsm() : nullptr; }

// The test is strict: with an interval of 0.5 and a last command at 10.0, one at 10.3 is refused
// and one at 10.5 passes.
bool CommandReceiver::CanIssueComand(const Ref<UnitCommandArgs>& newCommand) const {
  if (static_cast<float>(Time::sinceSceneLoad()) - lastCommandTime < commandReceiveInterval) return false;
  return newCommand->IsValid(*entity()) && entity()->CanReceiveCommand(newCommand);
}

bool CommandReceiver::IssueCommand(Ref<UnitCommandArgs> newCommand, bool finishPreviousCommand, bool validation) {
  if (const auto aimed = newCommand.As<IPositionTargetingCommandArgs>()) {
    aimed->destination = GameUtils::GetClampedPosition(aimed->destination);
  }
  if (validation && !CanIssueComand(newCommand)) return false;
  // An instant command leaves currentCommand and lastCommandTime alone, so it neither interrupts
  // the running order nor restarts the interval. Listeners hear of it before its effects.
  if (newCommand->IsInstant()) {
    CommandIssued.Invoke(*this, {newCommand});
    RunDirectAction(newCommand);
    return true;
  }
  // A building takes only instant commands: it has no machine to carry out another.
  if (!commandFsm()) return false;

  if (finishPreviousCommand) FinishCommand(UnitCommandFinishReason::NewCommandIssued);
  // Only now, since finishing a precise command restores the distance.
  if (const auto controller = ControllerOf(unit()); controller && newCommand->IsPrecise()) {
    controller->SetEndReachedDistance(0);
  }
  // The command must be in place before the event goes out, so that a state reacting to it reads
  // the new order.
  Install(newCommand);
  lastCommandTime = static_cast<float>(Time::sinceSceneLoad());
  commandFsm()->SendEvent(EntityFsm::StateNameToEventName(GetName(newCommand->commandType)));
  CommandIssued.Invoke(*this, {newCommand});
  return true;
}

// At most one of the two casts succeeds, and a null command clears everything. An infinite
// position stands for no point.
void CommandReceiver::Install(const Ref<UnitCommandArgs>& command) {
  const auto atEntity = command.As<UnitTargetingCommandArgs>();
  const auto atPoint = command.As<IPositionTargetingCommandArgs>();
  currentCommand = command;
  currentCommandTargetEntity.SetEntity(atEntity ? atEntity->target.Value() : nullptr);
  currentCommandTargetPosition = atPoint ? atPoint->destination : Vec3::infinity;
}

// IssueCommand takes the record by value, which keeps it alive while finishing the old run clears
// currentCommand.
void CommandReceiver::ResendCommand() {
  if (currentCommand) IssueCommand(currentCommand, true, false);
}

void CommandReceiver::FinishCommand(UnitCommandFinishReason finishReason) {
  if (currentCommand) currentCommand->finishReason = finishReason;
  FinishCommand();
}

void CommandReceiver::FinishCommand() {
  if (currentCommand && !currentCommand->IsInstant()) commandFsm()->SendEvent(StateMachine::kFinished);
}

// The fields are cleared before CommandFinished fires, so a listener may issue the next command
// without having it wiped. The local reference keeps the finished record for that event.
void CommandReceiver::OnCommandFinished() {
  const Ref<UnitCommandArgs> finished = currentCommand;
  if (!finished) return;
  if (const auto controller = ControllerOf(unit())) {
    if (finished->IsPrecise()) controller->ResetEndReachedDistance();
    controller->Cancel();
  }
  Install(nullptr);
  entity()->behaviourTarget->SetValue(nullptr);
  // Or the next walk to a point would miss it by as much.
  entity()->currentTargetPositionOffset = {};
  CommandFinished.Invoke(*this, {finished});
}

// A command such as TransformToBase is not instant, so IssueCommand does not run its direct
// action; it runs here.
void CommandReceiver::ExecuteCurrentCommandAction() {
  if (const Ref<UnitCommandArgs> command = currentCommand) RunDirectAction(command);
  FinishCommand();
}

void CommandReceiver::UpdateCurrentTargetEntity(Handle<Entity> target) {
  const auto command = currentCommand.As<UnitTargetingCommandArgs>();
  if (!command) return;
  command->target = target;
  currentCommandTargetEntity.SetEntity(target);
}

// Unlike in IssueCommand, the position is taken as given, without clamping.
void CommandReceiver::UpdateCurrentTargetPosition(Vec3 position) {
  if (const auto command = currentCommand.As<IPositionTargetingCommandArgs>()) {
    currentCommandTargetPosition = command->destination = position;
  }
}

}  // namespace tide
