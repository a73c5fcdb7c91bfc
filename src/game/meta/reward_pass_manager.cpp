/*
 * Starts reward passes in the player's save and, on the timer's NewDay event, removes those whose
 * time is up.
 */
#include "game/meta/reward_pass_manager.h"

#include "game/data/game_config_manager.h"
#include "game/data/missions/reward_pass_config.h"
#include "game/meta/game_timer_manager.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

REFLECT(RewardPassManager) {}

void RewardPassManager::SingletonInitialize() {
  GameTimerManager::Instance()->NewDay.Add(this, &RewardPassManager::HandlePassExpiration);
}

Map<std::string, RewardPassData>& RewardPassManager::rewardPassData() const {
  return PlayerSaveManager::Instance()->playerSave()->rewardPassData;
}

bool RewardPassManager::ActivatePass(const std::string& passId) {
  if (IsPassActive(passId)) return false;
  rewardPassData()[passId] = {passId, GameTimerManager::Now()};
  // Listeners already find the pass active.
  PassActivated.SafeInvoke(*this, {passId});
  return true;
}

void RewardPassManager::HandlePassExpiration() {
  const double now = GameTimerManager::Now();
  // Runs over a copy because DeactivatePass removes entries from the map itself.
  for (const auto& [id, pass] : rewardPassData().Copy()) {
    const Ref<RewardPassConfig> row = GameConfigManager::Instance()->rewardPassConfig.GetDict().Get(id);
    // A duration of 0 or less never runs out. Started at 1000 with a duration of 500, a pass is
    // kept at 1500 and ended by the first check after that.
    if (row && row->duration > 0 && pass.startTime + row->duration < now) DeactivatePass(id);
  }
}

}  // namespace tide
