#pragma once

#include "engine/engine.h"

namespace tide {

ENUM(PlacementType, BANNER, INTERSTITIAL, REWARDEDVIDEO);
ENUM(AdPos, NONE, TOP, BOTTOM);
ENUM(LoadState, UNLOADED, LOADING, READY, SHOWING, SHOWN, REWARDED, CLOSING, CLOSED);

struct PlacementInfoInstance;

/// A place in the game where an ad can be shown.
struct PlacementInfo {
  REFLECTED_STRUCT(PlacementInfo)

  Ref<PlacementInfoInstance> CreateRuntimeInstance() const;

  /// Also the placement's name at the mediation service.
  std::string Key;
  std::string AdUnitID_IOS;
  std::string AdUnitID_ANDROID;
  PlacementType type = PlacementType::REWARDEDVIDEO;
  AdPos position = AdPos::NONE;
};

/// A placement and how far its ad has come. Kept for the run.
struct PlacementInfoInstance : PlacementInfo {
  LoadState LoadingState = LoadState::UNLOADED;
  bool ShowOnLoad = false;
  bool RewardEarned = false;
  /// A banner stays active after it was closed.
  bool CacheForReuse = false;
};

/// The placements, and the keys that the mediation service knows the game by.
class MediationSettings : public Asset {
  REFLECTED(MediationSettings, Asset)

 public:
  /// None, with an error line, while the asset is missing.
  static Ref<MediationSettings> Instance();

  const List<PlacementInfo>& Placements() const { return placements; }
  const std::string& IOS_AdNetworkAppId() const { return IOSAdNetworkAppId; }
  const std::string& Android_AdNetworkAppId() const { return AndroidAdNetworkAppId; }
  const std::string& IOS_MediationAppKey() const { return IOSMediationAppKey; }
  const std::string& Android_MediationAppKey() const { return AndroidMediationAppKey; }

  List<PlacementInfo> placements;
  List<std::string> testDevices;
  std::string IOSAdNetworkAppId;
  std::string AndroidAdNetworkAppId;
  std::string IOSMediationAppKey;
  std::string AndroidMediationAppKey;
};

}  // namespace tide
