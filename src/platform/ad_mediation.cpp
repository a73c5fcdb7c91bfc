/*
 * Stands in for an ad service: a card with a countdown takes the place of a rewarded video, and
 * requests to load or show a banner or interstitial are answered with a failure.
 * `ShowRewardedVideo` takes one of two paths. Normally it puts up a card whose `onClosed` leads to
 * `EndVideo`, which reports the reward if it was earned, then the closing, then availability. With
 * `behaviour.fromOtherThread` set, `PlayElsewhere` hands such a series of reports to
 * `behaviour.Deliver` and no card appears. The listener must be set before `Init`, which already
 * reports to it.
 */
#include "platform/ad_mediation.h"

#include "engine/ui/text/text.h"

namespace tide {

/// What the local provider shows in place of a video. It pays when its countdown ends, and not if it is closed first.
class VideoCard : public Component {
  REFLECTED(VideoCard, Component)

 public:
  /// Real time.
  float seconds = 5;
  Handle<Text> countdown;
  /// Told whether the card was watched to its end.
  Action<bool> onClosed;

  void Close() { End(false); }

 protected:
  void OnFrame() override {
    seconds -= Time::unscaledDelta();
    // Rounds up, so 4.2 seconds left reads as 5. A long frame can overshoot to -1.3, which would
    // read as -1 without the lower bound.
    countdown->SetText(std::to_string(std::max(CeilToInt(seconds), 0)));
    if (seconds <= 0) End(true);
  }

 private:
  void End(bool watched) {
    // Moved to a local first, because this component is gone after `DestroyNow` and the report
    // must still run.
    const Action<bool> report = std::exchange(onClosed, nullptr);
    DestroyNow(object());
    report(watched);
  }
};

REFLECT(VideoCard) {
  FIELD(seconds);
  FIELD(countdown);
  METHOD(Close);
}

namespace {

/// Always has a video, and never a banner or an interstitial.
class LocalAdMediation : public AdMediation {
 public:
  void Init(const std::string&) override {
    if (!behaviour.fromOtherThread) return Later(&LocalAdMediation::ReportAvailability);
    // The pointer is taken here, on the caller's thread, so the listener has to outlive the
    // delivery.
    behaviour.Deliver([target = listener.get()] { target->OnRewardedVideoAvailabilityChanged(true); });
  }
  bool IsPlacementCapped(const std::string&) const override { return false; }
  bool IsRewardedVideoAvailable() const override { return available_; }

  void ShowRewardedVideo(const std::string& placementName) override {
    const ServiceFate fate = behaviour.NextFate();
    Listener* target = listener.get();
    if (fate == ServiceFate::Silence) return;
    if (fate == ServiceFate::Fail) return behaviour.Deliver([target] { target->OnRewardedVideoShowFailed(NoAd()); });
    if (behaviour.fromOtherThread) return PlayElsewhere(placementName);
    const Handle<VideoCard> original = Assets::LoadTemplate<VideoCard>("services/VideoCard");
    // A second request while a card is up fails and leaves that card alone. `card_` is not reset
    // anywhere, so this relies on the handle of a destroyed card testing as empty.
    if (!original || card_) return listener->OnRewardedVideoShowFailed(NoAd());
    card_ = Instantiate(original);
    Scenes::MakePersistent(card_->object());
    card_->onClosed = {this, [this, placementName](bool watched) { EndVideo(placementName, watched); }};
    listener->OnRewardedVideoOpened();
  }

  void LoadInterstitial() override { listener->OnInterstitialLoadFailed(NoAd()); }
  void ShowInterstitial(const std::string&) override { listener->OnInterstitialShowFailed(NoAd()); }
  void LoadBanner(bool) override { listener->OnBannerLoadFailed(NoAd()); }
  void DisplayBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}

 private:
  static AdError NoAd() { return {1, "No ad to show"}; }

  void PlayElsewhere(const std::string& placementName) {
    Listener* target = listener.get();
    available_ = false;
    behaviour.Deliver([this, target, placementName] {
      target->OnRewardedVideoOpened();
      target->OnRewardedVideoRewarded(placementName, "reward", 1);
      target->OnRewardedVideoClosed();
      // The service knows of its next video before it says so.
      available_ = true;
      target->OnRewardedVideoAvailabilityChanged(true);
    });
  }

  void Later(void (LocalAdMediation::*report)()) { CallAfter(NextFrame(), {this, report}); }
  void ReportAvailability() { listener->OnRewardedVideoAvailabilityChanged(true); }

  void EndVideo(const std::string& placementName, bool watched) {
    if (watched) listener->OnRewardedVideoRewarded(placementName, "reward", 1);
    listener->OnRewardedVideoClosed();
    ReportAvailability();
  }

  Handle<VideoCard> card_;
  // Atomic because the delivery in `PlayElsewhere` sets it on another thread while the game may be
  // reading it.
  std::atomic<bool> available_ = true;
};

}  // namespace

Ref<AdMediation> AdMediation::MakeLocal() { return MakeRef<LocalAdMediation>(); }

}  // namespace tide
