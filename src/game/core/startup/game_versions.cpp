/*
 * Registers the two version texts as reflected fields and fills an empty application version from
 * the device.
 */
#include "game/core/startup/game_versions.h"

#include "platform/device.h"

namespace tide {

REFLECT(GameVersions) {
  FIELD(AppVersion);
  FIELD(BuildNumber);
}

void GameVersions::SingletonInitialize() {
  if (AppVersion.empty()) AppVersion = Device::Current().applicationVersion();
}

}  // namespace tide
