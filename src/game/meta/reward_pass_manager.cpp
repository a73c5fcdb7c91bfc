#include "game/meta/reward_pass_manager.h"

#include "game/core/timing/device_time_manager.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

REFLECT(RewardPassManager) {}

Map<std::string, RewardPassData>& RewardPassManager::rewardPassData() const {
  return PlayerSaveManager::Instance()->playerSave()->rewardPassData;
}

bool RewardPassManager::ActivatePass(const std::string& passId) {
  if (IsPassActive(passId)) return false;
  rewardPassData()[passId] = {passId, DeviceTimeManager::Instance()->QueryDeviceTimeInSecond()};
  PassActivated.SafeInvoke(*this, {passId});
  return true;
}

}  // namespace tide
