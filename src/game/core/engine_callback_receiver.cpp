/*
 * Wraps the string of an incoming message in event arguments and raises `EventTriggered` with this
 * component as the sender.
 */
#include "game/core/engine_callback_receiver.h"

namespace tide {

REFLECT(EngineCallbackReceiver) { METHOD(OnEventTriggered); }

void EngineCallbackReceiver::OnEventTriggered(const std::string& stringData) {
  EventTriggered.SafeInvoke(*this, {stringData});
}

}  // namespace tide
