#include "game/ui/framework/graphic_switch.h"

namespace tide {

REFLECT(GraphicSwitch) {}

}  // namespace tide
