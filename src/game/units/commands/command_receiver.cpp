#include "game/units/commands/command_receiver.h"

#include "engine/fsm/state_machine.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(CommandReceiver) {}

void CommandReceiver::FinishCommand() {
  if (currentCommand && !currentCommand->IsInstant()) unit()->commandFsm()->SendEvent(StateMachine::kFinished);
}

}  // namespace tide
