#pragma once

#include "game/core/singleton.h"
#include "game/meta/reward_pass_data.h"

namespace tide {

/// Keeps the player's active reward passes, and ends those that have run out at each daily refresh.
class RewardPassManager : public Singleton<RewardPassManager> {
  REFLECTED(RewardPassManager, Singleton<RewardPassManager>)

 public:
  struct PassActivationEventArgs {
    std::string passId;
  };

  Event<RewardPassManager&, const PassActivationEventArgs&> PassActivated;

  Map<std::string, RewardPassData>& rewardPassData() const;
  bool IsPassActive(const std::string& passId) const { return rewardPassData().Contains(passId); }
  /// False, with its start left as it is, for a pass that is active already.
  bool ActivatePass(const std::string& passId);
  bool DeactivatePass(const std::string& passId) { return rewardPassData().Remove(passId); }
  void HandlePassExpiration();

 protected:
  void SingletonInitialize() override;
};

}  // namespace tide
