#include "game/ui/framework/popups/message_popup.h"

namespace tide {

REFLECT(MessagePopup) {}

}  // namespace tide
