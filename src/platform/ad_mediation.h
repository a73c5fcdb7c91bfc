#pragma once

#include "platform/provider.h"
#include "platform/service_behaviour.h"

namespace tide {

struct AdError {
  int code = 0;
  std::string description;
};

/// The service that finds and shows ads.
class AdMediation : public Provider<AdMediation> {
 public:
  /// Called on a thread of the service's choosing. A video reports opened, rewarded and closed, in that order;
  /// availability is reported after `Init` and again after each video.
  class Listener {
   public:
    virtual ~Listener() = default;

    virtual void OnBannerLoaded() = 0;
    virtual void OnBannerLoadFailed(const AdError& error) = 0;
    virtual void OnBannerClicked() = 0;
    virtual void OnBannerScreenPresented() = 0;
    virtual void OnBannerScreenDismissed() = 0;
    virtual void OnBannerLeftApplication() = 0;
    virtual void OnInterstitialReady() = 0;
    virtual void OnInterstitialLoadFailed(const AdError& error) = 0;
    virtual void OnInterstitialOpened() = 0;
    virtual void OnInterstitialClicked() = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnInterstitialShowFailed(const AdError& error) = 0;
    virtual void OnRewardedVideoOpened() = 0;
    virtual void OnRewardedVideoAvailabilityChanged(bool available) = 0;
    virtual void OnRewardedVideoRewarded(const std::string& placementName, const std::string& rewardName,
                                         int amount) = 0;
    virtual void OnRewardedVideoClosed() = 0;
    virtual void OnRewardedVideoShowFailed(const AdError& error) = 0;
  };

  /// Always has a video, and shows a card of its own in its place. Tests may set its `behaviour`: it then shows no
  /// card, and a video that is answered is watched to its end.
  static Ref<AdMediation> MakeLocal();

  Handle<Listener> listener;
  /// How the local provider answers.
  ServiceBehaviour behaviour;

  virtual void Init(const std::string& appKey) = 0;
  virtual bool IsPlacementCapped(const std::string& placementName) const = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placementName) = 0;

  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placementName) = 0;

  virtual void LoadBanner(bool atBottom) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

}  // namespace tide
