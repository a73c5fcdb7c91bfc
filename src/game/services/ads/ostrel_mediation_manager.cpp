/*
 * Lets a scene start, preload and cancel ads by placement id, and passes the layer's events on to
 * its own subscribers. Three sets of ids hold its state: being preloaded, ready, and waiting to
 * start. StartAd shows a ready ad or puts the id on the waiting list and preloads it;
 * HandleDidPreload then completes the start. The handlers are attached by DidInit and detached on
 * disable, since MediationAPI lives longer than this object.
 */
#include "game/services/ads/ostrel_mediation_manager.h"

#include "game/services/ads/mediation_api.h"

namespace tide {

REFLECT(OstrelMediationManager) {}

void OstrelMediationManager::OnEnable() {
  DebugClearCache();
  // Subscribed before Initialize, which raises DidInit before it returns; the other way round the
  // handlers would not be attached.
  MediationAPI::Instance()->DidInit.Add(this, &OstrelMediationManager::SDK_OnInitialized);
  MediationAPI::Initialize();
}

void OstrelMediationManager::OnDisable() {
  MediationAPI::Instance()->DidInit.Remove(this, &OstrelMediationManager::SDK_OnInitialized);
  RegisterEvent(false);
}

void OstrelMediationManager::SDK_OnInitialized(const MediationInitEventArgs& args) {
  Log::Info("MediationAPI DidInit");
  for (const auto& [provider, ready] : args.ReadyMap) {
    Log::Info(Format("[MediationAPI] Provider {0} status: {1}", provider, ready));
  }
  RegisterEvent(true);
}

void OstrelMediationManager::RegisterEvent(bool add) {
  const auto wire = [&](auto& event, auto handler) {
    // DidInit comes again with every Initialize, so handlers are added with AddOnce to keep an
    // event from being handled twice.
    add ? event.AddOnce(this, handler) : event.Remove(this, handler);
  };
  MediationAPI& layer = *MediationAPI::Instance();
  wire(layer.DidFailToPreload, &OstrelMediationManager::HandleDidFailToPreload);
  wire(layer.DidPreload, &OstrelMediationManager::HandleDidPreload);
  wire(layer.DidStop, &OstrelMediationManager::HandleDidStop);
  wire(layer.DidStart, &OstrelMediationManager::HandleDidStart);
  wire(layer.DidFailToShow, &OstrelMediationManager::HandleDidFailToStart);
  wire(layer.DidConfirmReward, &OstrelMediationManager::HandleDidConfirmReward);
  wire(layer.DidFailReward, &OstrelMediationManager::HandleDidFailReward);
}

bool OstrelMediationManager::IsPlacementAdReady(const std::string& placementID) const {
  const bool ready = readyList_.Contains(placementID);
  Log::Info(Format("Velkor IsPlacementAdReady: {0} - {1}", placementID, ready));
  return ready;
}

void OstrelMediationManager::PreloadAd(const std::string& placementID) {
  // A second request for the same id is dropped until the first has loaded, failed or started.
  if (!preloadingList_.Add(placementID)) return Log::Info("Already preloading");
  Log::Info("Velkor PreloadEvent: {}", placementID);
  // The layer outlives scenes, and says nothing about a placement that it has loaded already.
  if (MediationAPI::IsReady(placementID)) {
    // Calls the handler directly to stand in for the event that will not come. This also takes the
    // id off preloadingList_ again.
    return HandleDidPreload(*MediationAPI::Instance(), MediationEventArgs(placementID));
  }
  MediationAPI::Preload(placementID);
}

void OstrelMediationManager::StartAd(const std::string& placementID) {
  Log::Info("Velkor StartEvent: {}", placementID);
  if (readyList_.Contains(placementID)) {
    Log::Info("Velkor StartEvent run : {}", placementID);
    return MediationAPI::Show(placementID);
  }
  // The id must be on the waiting list before PreloadAd, which may run HandleDidPreload before it
  // returns. If the id is already waiting, the first request will start the ad and this one has
  // nothing to do.
  if (!startWaitingList_.Add(placementID)) return;
  Log::Info("Velkor StartEvent not ready and auto PreloadEvent: {}", placementID);
  PreloadAd(placementID);
}

void OstrelMediationManager::CancelStart(const std::string& placementID) {
  // A pending start can sit in two places: in this list while the ad loads, or as ShowOnLoad in
  // the layer once Show was called. Both are cleared.
  startWaitingList_.Remove(placementID);
  MediationAPI::CancelShowOnLoad(placementID);
}

void OstrelMediationManager::StopAd(const std::string& placementID) {
  Log::Info("Velkor StopEvent run: {}", placementID);
  MediationAPI::Hide(placementID, false);
}

void OstrelMediationManager::ReloadAd(bool ingame) {
  PreloadAd(ingame ? PlacementID::DOUBLE_REWARD : PlacementID::REFRESH_TIMER);
}

void OstrelMediationManager::DebugClearCache() {
  preloadingList_.clear();
  readyList_.clear();
  startWaitingList_.clear();
}

void OstrelMediationManager::HandleDidPreload(MediationAPI& sender, const MediationEventArgs& args) {
  const std::string& id = args.PlacementId;
  Log::Info("Velkor event HandleDidPreload: {}", id);
  if (!preloadingList_.Remove(id)) Log::Info("Velkor event HandleDidPreload !preloadingList.Contains: {}", id);
  // Added before StartAd is called, which then finds the id ready and shows it. Otherwise StartAd
  // would put it back on the waiting list and preload again.
  readyList_.Add(id);
  if (startWaitingList_.Remove(id)) {
    Log::Info("Velkor event HandleDidPreload auto start: {}", id);
    StartAd(id);
  }
  didPreload.Invoke(sender, args);
}

void OstrelMediationManager::HandleDidFailToPreload(MediationAPI& sender, const MediationErrorEventArgs& args) {
  Log::Info("Velkor event HandleDidFailToPreload: {}", args.PlacementId);
  // Both entries go, so the id can be preloaded again and an old start request does not fire on a
  // later load.
  preloadingList_.Remove(args.PlacementId);
  startWaitingList_.Remove(args.PlacementId);
  didFailPreload.Invoke(sender, args);
}

void OstrelMediationManager::HandleDidStart(MediationAPI& sender, const MediationEventArgs& args) {
  Log::Info("Velkor event HandleDidStart: {}", args.PlacementId);
  preloadingList_.Remove(args.PlacementId);
  // A started ad is used up, so the next StartAd for this id has to load a new one first.
  readyList_.Remove(args.PlacementId);
  didStart.Invoke(sender, args);
}

void OstrelMediationManager::HandleDidFailToStart(MediationAPI& sender, const MediationErrorEventArgs& args) {
  Log::Info("Velkor  event HandleDidFailToStart: {} {}", args.PlacementId, args.Message);
  didFailToStart.Invoke(sender, args);
}

void OstrelMediationManager::HandleDidStop(MediationAPI& sender, const MediationEventArgs& args) {
  Log::Info("Velkor event HandleDidStop: {}", args.PlacementId);
  didStop.Invoke(sender, args);
}

void OstrelMediationManager::HandleDidConfirmReward(MediationAPI& sender, const MediationEventArgs& args) {
  // Nothing is granted here. The reward travels in args.Rewards, and the subscribers of
  // didConfirmReward act on it.
  Log::Info("Velkor event HandleDidConfirmReward: {}", args.PlacementId);
  didConfirmReward.Invoke(sender, args);
}

void OstrelMediationManager::HandleDidFailReward(MediationAPI& sender, const MediationErrorEventArgs& args) {
  Log::Info("Velkor event HandleDidFailReward: {}", args.PlacementId);
  didFailReward.Invoke(sender, args);
}

}  // namespace tide
