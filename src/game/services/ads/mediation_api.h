#pragma once

#include <semaphore>

#include "game/services/ads/mediation_events.h"
#include "game/services/ads/mediation_settings.h"
#include "platform/ad_mediation.h"

namespace tide {

/// The layer between the game and the ad mediation service. It keeps each placement's state for the whole run.
/// Requests are carried out in the dispatcher's next frame. The service may call back from any thread; its callbacks
/// are handled on the main thread, those from elsewhere in the dispatcher's next frame.
class MediationAPI : public Object, public AdMediation::Listener {
 public:
  static constexpr const char* LOG_TAG = "[Velkor][MediationAPI]";
  /// Held by a rewarded preload and by the availability callback while they read and set the availability and the
  /// load states of rewarded placements.
  static inline std::binary_semaphore availabilityLock{1};

  MediationAPI();
  static Handle<MediationAPI> Instance() { return &RunState<MediationAPI>(); }

  Event<MediationAPI&, const MediationInitEventArgs&> DidInit;
  MediationEvent DidPreload;
  MediationErrorEvent DidFailToPreload;
  MediationErrorEvent DidFailToShow;
  MediationEvent DidStart;
  MediationEvent DidStop;
  MediationEvent DidClick;
  MediationEvent DidConfirmReward;
  MediationErrorEvent DidFailReward;
  MediationEvent DidChangeAvailability;

  /// Raises `DidInit` before it returns, on every call.
  static void Initialize();
  static void Preload(const std::string& placementKey);
  /// Loads the placement first if it has to.
  static void Show(const std::string& placementKey);
  /// For banners.
  static void Hide(const std::string& placementKey, bool cacheForReuse);
  /// Takes back a `Show` that is waiting for its load.
  static void CancelShowOnLoad(const std::string& placementKey);
  static bool IsReady(const std::string& placementKey);

 private:
  using Placement = Ref<PlacementInfoInstance>;

  Placement lookupPlacement(const std::string& key);
  /// The same, with an error line for a key that the settings lack.
  Placement RequirePlacement(const std::string& key);
  List<Placement> Active(PlacementType type, LoadState state) const;
  void Activate(const Placement& placement) { activePlacements_.TryAdd(placement->Key, placement); }
  void Unload(const Placement& placement);

  void PostPreload(const Placement& placement);
  void PreloadPlacement(const Placement& placement);
  bool RefuseIfCapped(const Placement& placement);
  void PreloadRewardedVideo(const Placement& placement);
  void PreloadInterstitial(const Placement& placement);
  void PreloadBanner(const Placement& placement);
  void FinishLoad(const Placement& placement);
  void ShowPlacement(const Placement& placement);
  void HidePlacement(const Placement& placement, bool cacheForReuse);

  /// False on the main thread. Elsewhere it hands `callback` to the main thread.
  static bool Elsewhere(std::function<void(MediationAPI&)> callback);
  void FinishLoads(PlacementType type);
  void FailLoads(PlacementType type, const AdError& error);
  void MarkOpened(const List<Placement>& placements);
  void ReportClicks(PlacementType type);
  void Close(const List<Placement>& placements);
  void FailShows(PlacementType type, const AdError& error);

  void OnBannerLoaded() override;
  void OnBannerLoadFailed(const AdError& error) override;
  void OnBannerClicked() override;
  void OnBannerScreenPresented() override;
  void OnBannerScreenDismissed() override;
  void OnBannerLeftApplication() override;
  void OnInterstitialReady() override;
  void OnInterstitialLoadFailed(const AdError& error) override;
  void OnInterstitialOpened() override;
  void OnInterstitialClicked() override;
  void OnInterstitialClosed() override;
  void OnInterstitialShowFailed(const AdError& error) override;
  void OnRewardedVideoOpened() override;
  void OnRewardedVideoAvailabilityChanged(bool available) override;
  void OnRewardedVideoRewarded(const std::string& placementName, const std::string& rewardName, int amount) override;
  void OnRewardedVideoClosed() override;
  void OnRewardedVideoShowFailed(const AdError& error) override;

  bool rewardedVideoAvailable_ = false;
  Map<std::string, Placement> placements_;
  LoadState bannerLoadState_ = LoadState::UNLOADED;
  LoadState interstitialLoadState_ = LoadState::UNLOADED;
  /// Those that are being loaded or shown.
  Map<std::string, Placement> activePlacements_;
};

}  // namespace tide
