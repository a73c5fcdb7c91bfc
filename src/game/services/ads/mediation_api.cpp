/*
 * Turns requests by placement key into calls on the ad service, and the service's callbacks into
 * events that carry the key. Each placement moves from UNLOADED through LOADING, READY, SHOWING
 * and SHOWN, and Unload takes it back to the start. Banner and interstitial callbacks name no
 * placement, so they are matched by type and load state among the active ones; a state set too
 * late or wrongly makes a callback miss its placement. Preload, Show and Hide are queued on the
 * dispatcher, and callbacks move to the main thread before they touch any state. Rewarded videos
 * also take availabilityLock.
 */
#include "game/services/ads/mediation_api.h"

#include "engine/base/workers.h"
#include "game/services/velkor_dispatcher.h"

namespace tide {

using enum LoadState;
using enum PlacementType;

namespace {

constexpr const char* kCapped = "Placement is capped.";
// A preload gives up after one second and queues itself again. The availability callback waits in
// rounds of 30 seconds until it has the lock.
constexpr std::chrono::milliseconds kPreloadLockWait{1000}, kCallbackLockWait{30000};

/// Releases `MediationAPI::availabilityLock` once, at the latest when it ends.
class HeldLock {
 public:
  HeldLock() = default;
  HeldLock(const HeldLock&) = delete;
  ~HeldLock() { Release(); }
  void Release() {
    // The exchange makes a second Release do nothing, so the destructor does not release the
    // semaphore again after an explicit call.
    if (std::exchange(held_, false)) MediationAPI::availabilityLock.release();
  }

 private:
  // Starts as true without acquiring anything, so create a HeldLock only after try_acquire_for has
  // succeeded.
  bool held_ = true;
};

AdMediation& Service() { return AdMediation::Current(); }

}  // namespace

MediationAPI::MediationAPI() { VelkorDispatcher::Initialize(); }

void MediationAPI::Initialize() {
  MediationAPI& api = *Instance();
  // Set before Init, so that a callback raised during initialization already finds its listener.
  Service().listener = &api;
  const Ref<MediationSettings> settings = MediationSettings::Instance();
  Service().Init(settings ? settings->Android_MediationAppKey() : "");
  // The arguments are empty, so subscribers see a ReadyMap without providers.
  api.DidInit.Invoke(api, {});
}

void MediationAPI::Preload(const std::string& placementKey) {
  MediationAPI& api = *Instance();
  if (const Placement placement = api.RequirePlacement(placementKey)) return api.PostPreload(placement);
  // An unknown key fails at once on the caller's thread, while a known one is queued and reports
  // later.
  api.DidFailToPreload.Invoke(api, {placementKey, "Placement " + placementKey + " not setup."});
}

void MediationAPI::Show(const std::string& placementKey) {
  VelkorDispatcher::RunOnMainThread([api = Instance(), placementKey] {
    if (const Placement placement = api->RequirePlacement(placementKey)) api->ShowPlacement(placement);
  });
}

void MediationAPI::Hide(const std::string& placementKey, bool cacheForReuse) {
  VelkorDispatcher::RunOnMainThread([api = Instance(), placementKey, cacheForReuse] {
    if (const Placement placement = api->RequirePlacement(placementKey)) api->HidePlacement(placement, cacheForReuse);
  });
}

void MediationAPI::CancelShowOnLoad(const std::string& placementKey) {
  // Reads placements_ directly instead of calling lookupPlacement, so a key that was never
  // requested creates no instance and logs no error.
  if (const Placement placement = Instance()->placements_.Get(placementKey)) placement->ShowOnLoad = false;
}

bool MediationAPI::IsReady(const std::string& placementKey) {
  const Placement placement = Instance()->placements_.Get(placementKey);
  return placement && placement->LoadingState == READY;
}

MediationAPI::Placement MediationAPI::lookupPlacement(const std::string& key) {
  // One instance per key is created on first use and then shared, which is what keeps its load
  // state between requests. If the settings list a key twice, the first entry wins.
  if (const Placement known = placements_.Get(key)) return known;
  const Ref<MediationSettings> settings = MediationSettings::Instance();
  if (!settings) return nullptr;
  for (const PlacementInfo& info : settings->Placements()) {
    if (info.Key == key) return placements_[key] = info.CreateRuntimeInstance();
  }
  return nullptr;
}

MediationAPI::Placement MediationAPI::RequirePlacement(const std::string& key) {
  const Placement placement = lookupPlacement(key);
  if (!placement) Log::Error("{} Placement {} not setup.", LOG_TAG, key);
  return placement;
}

List<MediationAPI::Placement> MediationAPI::Active(PlacementType type, LoadState state) const {
  // The result is a list, not the map itself, so callers can Unload placements, which removes them
  // from activePlacements_, while they loop over it.
  return activePlacements_.Values().Where(
      [&](const Placement& placement) { return placement->type == type && placement->LoadingState == state; });
}

void MediationAPI::Unload(const Placement& placement) {
  // The instance stays in placements_. Only its state is reset, which lets PreloadPlacement accept
  // it again.
  placement->LoadingState = UNLOADED;
  activePlacements_.Remove(placement->Key);
}

// Requests.

void MediationAPI::PostPreload(const Placement& placement) {
  VelkorDispatcher::RunOnMainThread([this, placement] { PreloadPlacement(placement); });
}

void MediationAPI::PreloadPlacement(const Placement& placement) {
  // A repeated preload raises no event, neither success nor failure. Callers that need to know can
  // ask IsReady first.
  if (placement->LoadingState != UNLOADED) {
    return Log::Warning("{} Placement {} ignored (already loading / loaded)", LOG_TAG, placement->Key);
  }
  // Branches off before Activate, because a rewarded placement is activated only once the lock is
  // held.
  if (placement->type == REWARDEDVIDEO) return PreloadRewardedVideo(placement);
  Activate(placement);
  if (placement->type == BANNER) return PreloadBanner(placement);
  if (!RefuseIfCapped(placement)) PreloadInterstitial(placement);
}

bool MediationAPI::RefuseIfCapped(const Placement& placement) {
  if (!Service().IsPlacementCapped(placement->Key)) return false;
  // Undoes the Activate that came just before, so the placement can be requested again later.
  Unload(placement);
  DidFailToPreload.Invoke(*this, {placement->Key, kCapped});
  return true;
}

void MediationAPI::PreloadRewardedVideo(const Placement& placement) {
  if (!availabilityLock.try_acquire_for(kPreloadLockWait)) {
    Log::Info("{} Failed to aquire availabilityLock - retrying.", LOG_TAG);
    // Queues the request again instead of blocking the main thread any longer. The placement is
    // still UNLOADED, so the next attempt is not ignored.
    return PostPreload(placement);
  }
  HeldLock lock;
  Activate(placement);
  if (Service().IsPlacementCapped(placement->Key)) {
    Unload(placement);
    // The semaphore is not recursive, so it is released before handlers run; they may lead to code
    // that acquires it.
    lock.Release();
    DidFailToPreload.Invoke(*this, {placement->Key, kCapped});
  } else if (Service().IsRewardedVideoAvailable()) {
    placement->LoadingState = READY;
    // Reads and clears the flag while the lock is held, so that one Show request leads to one
    // showing.
    const bool show = std::exchange(placement->ShowOnLoad, false);
    lock.Release();
    DidPreload.Invoke(*this, MediationEventArgs(placement->Key));
    if (show) Show(placement->Key);
  } else if (!rewardedVideoAvailable_) {
    placement->LoadingState = LOADING;
  } else {
    // The service has no video now, but the last callback handled here said that it had. The state
    // stays UNLOADED, and the request runs again until the two agree.
    Log::Info("{} Rewarded video availability not synchronized. Retrying...", LOG_TAG);
    lock.Release();
    PostPreload(placement);
  }
}

void MediationAPI::PreloadInterstitial(const Placement& placement) {
  // All interstitial placements share one loaded ad. If two are preloaded in a row, the first
  // calls LoadInterstitial and the second only enters LOADING; OnInterstitialReady then finishes
  // both.
  if (interstitialLoadState_ == READY) return FinishLoad(placement);
  placement->LoadingState = LOADING;
  if (interstitialLoadState_ != UNLOADED) return;
  interstitialLoadState_ = LOADING;
  Service().LoadInterstitial();
}

void MediationAPI::PreloadBanner(const Placement& placement) {
  if (bannerLoadState_ == READY) return FinishLoad(placement);
  placement->LoadingState = LOADING;
  if (bannerLoadState_ != UNLOADED) return;
  bannerLoadState_ = LOADING;
  // Only the placement that starts the load decides the position. NONE and TOP both pass false.
  Service().LoadBanner(placement->position == AdPos::BOTTOM);
}

void MediationAPI::FinishLoad(const Placement& placement) {
  // READY must come before the event and before ShowPlacement, which would otherwise queue another
  // load.
  placement->LoadingState = READY;
  Log::Info("{} DidPreload {}", LOG_TAG, placement->Key);
  DidPreload.Invoke(*this, MediationEventArgs(placement->Key));
  // Read after the event, so a DidPreload handler can still call CancelShowOnLoad and stop the
  // showing.
  if (std::exchange(placement->ShowOnLoad, false)) ShowPlacement(placement);
}

void MediationAPI::ShowPlacement(const Placement& placement) {
  if (placement->type != BANNER && Service().IsPlacementCapped(placement->Key)) {
    Unload(placement);
    return DidFailToShow.Invoke(*this, {placement->Key, kCapped});
  }
  if (placement->LoadingState != READY) {
    Log::Info("{0} ShowOnLoad placement {1} with state {2}", LOG_TAG, placement->Key, placement->LoadingState);
    placement->ShowOnLoad = true;
    // A banner or interstitial in LOADING needs no new request, since FinishLoad will read the
    // flag. One that is UNLOADED has no load under way and needs one.
    if (placement->type == REWARDEDVIDEO || placement->LoadingState != LOADING) PostPreload(placement);
    return;
  }
  // Set before the service is called, because the opened and show-failed callbacks look for
  // placements in SHOWING.
  placement->LoadingState = SHOWING;
  switch (placement->type) {
    case BANNER: return Service().DisplayBanner();
    // Showing uses up the shared interstitial, so its state is reset first and the next preload
    // asks the service for a new one.
    case INTERSTITIAL: interstitialLoadState_ = UNLOADED; return Service().ShowInterstitial(placement->Key);
    case REWARDEDVIDEO: return Service().ShowRewardedVideo(placement->Key);
  }
}

void MediationAPI::HidePlacement(const Placement& placement, bool cacheForReuse) {
  if (placement->LoadingState != READY) {
    return Log::Warning("{} Placement {} not loaded. Cannot hide.", LOG_TAG, placement->Key);
  }
  if (placement->type != BANNER) return;
  Service().HideBanner();
  placement->CacheForReuse = cacheForReuse;
  // A banner kept for reuse stays loaded and READY. Otherwise it is destroyed, and both states go
  // back to UNLOADED so that the next preload loads again.
  if (cacheForReuse) return;
  Service().DestroyBanner();
  bannerLoadState_ = placement->LoadingState = UNLOADED;
}

// What the service's callbacks share.

bool MediationAPI::Elsewhere(std::function<void(MediationAPI&)> callback) {
  // Callbacks pass in a call to themselves. Off the main thread that call is queued and true tells
  // them to return; when it runs on the main thread, this returns false and the body goes ahead.
  // Arguments are captured by value because the service's references may be gone by then.
  if (Workers::IsMainThread()) return false;
  VelkorDispatcher::RunOnMainThread([callback = std::move(callback)] { callback(*Instance()); });
  return true;
}

void MediationAPI::FinishLoads(PlacementType type) {
  for (const Placement& placement : Active(type, LOADING)) FinishLoad(placement);
}

void MediationAPI::FailLoads(PlacementType type, const AdError& error) {
  for (const Placement& placement : Active(type, LOADING)) {
    // Without this, a Show whose load failed would pop up after some later preload.
    placement->ShowOnLoad = false;
    Unload(placement);
    DidFailToPreload.Invoke(*this, {placement->Key, error.code, error.description});
  }
}

void MediationAPI::MarkOpened(const List<Placement>& placements) {
  for (const Placement& placement : placements) {
    // Clicks, rewards and closing are matched against SHOWN, so a placement that skips this step
    // gets none of those events.
    placement->LoadingState = SHOWN;
    Log::Info("{} Placement {} Opened.", LOG_TAG, placement->Key);
    DidStart.Invoke(*this, MediationEventArgs(placement->Key));
  }
}

void MediationAPI::ReportClicks(PlacementType type) {
  for (const Placement& placement : Active(type, SHOWN)) DidClick.Invoke(*this, MediationEventArgs(placement->Key));
}

void MediationAPI::Close(const List<Placement>& placements) {
  for (const Placement& placement : placements) {
    // Unloaded before DidStop, so a handler can preload the same placement for its next use.
    Unload(placement);
    Log::Info("{} Placement {} Closed.", LOG_TAG, placement->Key);
    DidStop.Invoke(*this, MediationEventArgs(placement->Key));
  }
}

void MediationAPI::FailShows(PlacementType type, const AdError& error) {
  // Only placements still in SHOWING are failed; one that has already opened is left alone.
  for (const Placement& placement : Active(type, SHOWING)) {
    Unload(placement);
    Log::Info("{} Placement {} Failed.", LOG_TAG, placement->Key);
    DidFailToShow.Invoke(*this, {placement->Key, error.code, error.description});
  }
}

// Banners.

void MediationAPI::OnBannerLoaded() {
  if (Elsewhere([](MediationAPI& api) { api.OnBannerLoaded(); })) return;
  bannerLoadState_ = READY;
  FinishLoads(BANNER);
}

void MediationAPI::OnBannerLoadFailed(const AdError& error) {
  if (Elsewhere([error](MediationAPI& api) { api.OnBannerLoadFailed(error); })) return;
  bannerLoadState_ = UNLOADED;
  FailLoads(BANNER, error);
}

void MediationAPI::OnBannerClicked() {
  if (!Elsewhere([](MediationAPI& api) { api.OnBannerClicked(); })) ReportClicks(BANNER);
}

void MediationAPI::OnBannerScreenPresented() {
  if (!Elsewhere([](MediationAPI& api) { api.OnBannerScreenPresented(); })) MarkOpened(Active(BANNER, SHOWING));
}

void MediationAPI::OnBannerScreenDismissed() {
  if (Elsewhere([](MediationAPI& api) { api.OnBannerScreenDismissed(); })) return;
  for (const Placement& placement : Active(BANNER, CLOSING)) {
    placement->LoadingState = CLOSED;
    if (!placement->CacheForReuse) activePlacements_.Remove(placement->Key);
    DidStop.Invoke(*this, MediationEventArgs(placement->Key));
  }
}

void MediationAPI::OnBannerLeftApplication() {
  if (!Elsewhere([](MediationAPI& api) { api.OnBannerLeftApplication(); }))
    Log::Info("{} OnBannerLeftApplication", LOG_TAG);
}

// Interstitials.

void MediationAPI::OnInterstitialReady() {
  if (Elsewhere([](MediationAPI& api) { api.OnInterstitialReady(); })) return;
  // Must come before FinishLoads. A placement with ShowOnLoad is shown in there, which sets this
  // state back to UNLOADED, and a later assignment would claim an ad that is already used.
  interstitialLoadState_ = READY;
  FinishLoads(INTERSTITIAL);
}

void MediationAPI::OnInterstitialLoadFailed(const AdError& error) {
  if (Elsewhere([error](MediationAPI& api) { api.OnInterstitialLoadFailed(error); })) return;
  interstitialLoadState_ = UNLOADED;
  FailLoads(INTERSTITIAL, error);
}

void MediationAPI::OnInterstitialOpened() {
  if (!Elsewhere([](MediationAPI& api) { api.OnInterstitialOpened(); })) MarkOpened(Active(INTERSTITIAL, SHOWING));
}

void MediationAPI::OnInterstitialClicked() {
  if (!Elsewhere([](MediationAPI& api) { api.OnInterstitialClicked(); })) ReportClicks(INTERSTITIAL);
}

void MediationAPI::OnInterstitialClosed() {
  if (!Elsewhere([](MediationAPI& api) { api.OnInterstitialClosed(); })) Close(Active(INTERSTITIAL, SHOWN));
}

void MediationAPI::OnInterstitialShowFailed(const AdError& error) {
  if (!Elsewhere([error](MediationAPI& api) { api.OnInterstitialShowFailed(error); })) FailShows(INTERSTITIAL, error);
}

// Rewarded videos.

void MediationAPI::OnRewardedVideoAvailabilityChanged(bool available) {
  if (Elsewhere([available](MediationAPI& api) { api.OnRewardedVideoAvailabilityChanged(available); })) return;
  // Keeps trying, because a dropped change would leave rewardedVideoAvailable_ out of step with
  // the service.
  while (!availabilityLock.try_acquire_for(kCallbackLockWait)) {
  }
  HeldLock lock;
  Log::Info("{} OnRewardedVideoAvailabilityChanged {}", LOG_TAG, available);
  if (available) {
    FinishLoads(REWARDEDVIDEO);
  } else {
    // READY placements lose their video and must be preloaded again; no event tells the game.
    // Those in LOADING stay and wait for the next video.
    for (const Placement& placement : Active(REWARDEDVIDEO, READY)) {
      Log::Info("{} Cancelling {} due to availability change.", LOG_TAG, placement->Key);
      Unload(placement);
    }
  }
  rewardedVideoAvailable_ = available;
}

void MediationAPI::OnRewardedVideoOpened() {
  if (Elsewhere([](MediationAPI& api) { api.OnRewardedVideoOpened(); })) return;
  Log::Info("{} OnRewardedVideoOpened", LOG_TAG);
  MarkOpened(placements_.Values().Where([](const Placement& placement) {
    return placement->type == REWARDEDVIDEO && placement->LoadingState == SHOWING;
  }));
}

void MediationAPI::OnRewardedVideoRewarded(const std::string& placementName, const std::string& rewardName,
                                           int amount) {
  if (Elsewhere([=](MediationAPI& api) { api.OnRewardedVideoRewarded(placementName, rewardName, amount); })) return;
  Log::Info("{} OnRewardedVideoRewarded {} {} {}", LOG_TAG, placementName, rewardName, amount);
  const Placement placement = activePlacements_.Get(placementName);
  // Moving from SHOWN to REWARDED lets one showing confirm one reward. A second callback for it
  // finds REWARDED and is ignored.
  if (!placement || placement->type != REWARDEDVIDEO || placement->LoadingState != SHOWN) return;
  placement->LoadingState = REWARDED;
  Log::Info("{} Placement {} Has Rewards.", LOG_TAG, placement->Key);
  const List<RewardItem> rewards{RewardItem{rewardName, static_cast<double>(amount)}};
  DidConfirmReward.Invoke(*this, MediationEventArgs(placement->Key, rewards));
}

void MediationAPI::OnRewardedVideoClosed() {
  if (Elsewhere([](MediationAPI& api) { api.OnRewardedVideoClosed(); })) return;
  Log::Info("{} OnRewardedVideoClosed", LOG_TAG);
  // A video may close with or without a reward, so both states are closed. Each placement is in
  // just one of them and gets one DidStop.
  Close(Active(REWARDEDVIDEO, SHOWN));
  Close(Active(REWARDEDVIDEO, REWARDED));
}

void MediationAPI::OnRewardedVideoShowFailed(const AdError& error) {
  if (Elsewhere([error](MediationAPI& api) { api.OnRewardedVideoShowFailed(error); })) return;
  Log::Info("{} OnRewardedVideoShowFailed {} {}", LOG_TAG, error.code, error.description);
  FailShows(REWARDEDVIDEO, error);
}

}  // namespace tide
