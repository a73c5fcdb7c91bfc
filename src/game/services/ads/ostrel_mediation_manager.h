#pragma once

#include "game/core/singleton.h"
#include "game/services/ads/mediation_events.h"

namespace tide {

/// The game's door to rewarded videos: knows which placements are loading or ready in this scene, starts one as
/// soon as it is, and passes the mediation layer's events on. Every stage and the hub hold one.
class OstrelMediationManager : public Singleton<OstrelMediationManager> {
  REFLECTED(OstrelMediationManager, Singleton<OstrelMediationManager>)

 public:
  struct PlacementID {
    static constexpr const char* DOUBLE_REWARD = "doubleReward";
    static constexpr const char* DAILY_REWARD = "dailyReward";
    static constexpr const char* REFRESH_TIMER = "RefreshTimer";
    static constexpr const char* REFILL_ENERGY = "RefillEnergy";
    static constexpr const char* REVIVE = "Revive";
    static constexpr const char* SHOP_LOOTBOX = "ShopLootBox";
    static constexpr const char* INGAME_LOOTBOX = "InGameLootBox";
    static constexpr const char* INGAME_LOOTBOX_UI = "InGameLootBox_UI";
    static constexpr const char* IDLE_BONUS = "IdleBonus";
    static constexpr const char* MISSION = "Missions";
  };

  MediationEvent didPreload;
  MediationEvent didStart;
  MediationErrorEvent didFailToStart;
  MediationEvent didStop;
  MediationErrorEvent didFailPreload;
  MediationErrorEvent didFailReward;
  MediationEvent didConfirmReward;

  bool IsPlacementAdReady(const std::string& placementID) const;
  void PreloadAd(const std::string& placementID);
  /// At once if it is ready, or else when its load ends.
  void StartAd(const std::string& placementID);
  /// Takes back a start that is waiting for its load.
  void CancelStart(const std::string& placementID);
  void StopAd(const std::string& placementID);
  /// Keeps loaded the video that is likeliest to be asked for next.
  void ReloadAd(bool ingame);
  void DebugClearCache();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SDK_OnInitialized(const MediationInitEventArgs& args);
  void RegisterEvent(bool add);
  void HandleDidPreload(MediationAPI& sender, const MediationEventArgs& args);
  void HandleDidFailToPreload(MediationAPI& sender, const MediationErrorEventArgs& args);
  void HandleDidStart(MediationAPI& sender, const MediationEventArgs& args);
  void HandleDidFailToStart(MediationAPI& sender, const MediationErrorEventArgs& args);
  void HandleDidStop(MediationAPI& sender, const MediationEventArgs& args);
  void HandleDidConfirmReward(MediationAPI& sender, const MediationEventArgs& args);
  void HandleDidFailReward(MediationAPI& sender, const MediationErrorEventArgs& args);

  Set<std::string> preloadingList_;
  Set<std::string> readyList_;
  Set<std::string> startWaitingList_;
};

}  // namespace tide
