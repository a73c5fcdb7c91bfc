#include "game/units/commands/command_receiver.h"

namespace tide {

REFLECT(CommandReceiver) {}

}  // namespace tide
