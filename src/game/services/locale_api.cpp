/*
 * Asks the current device on each call and keeps no copy.
 */
#include "game/services/locale_api.h"

#include "platform/device.h"

namespace tide {

std::string LocaleAPI::getCurrentLocale() { return Device::Current().locale(); }

}  // namespace tide
