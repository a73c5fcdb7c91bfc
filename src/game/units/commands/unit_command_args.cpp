#include "game/units/commands/unit_command_args.h"

namespace tide {

REFLECT(UnitCommandArgs) {
  FIELD(commandType);
  FIELD(finishReason);
}

REFLECT(UnitTargetingCommandArgs) {
  FIELD(target);
  FIELD(offset);
}

REFLECT(UnitInstantCommandArgs) {}

}  // namespace tide
