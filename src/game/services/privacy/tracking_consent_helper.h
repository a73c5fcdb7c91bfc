#pragma once

#include "game/core/singleton.h"

namespace tide {

/// Names the states of the permission to track, on platforms that ask for one.
class TrackingConsentHelper : public Singleton<TrackingConsentHelper> {
  REFLECTED(TrackingConsentHelper, Singleton<TrackingConsentHelper>)

 public:
  MEMBER_ENUM(TrackingAuthorizationStatus, TrackingAuthorizationStatusNotDetermined,
              TrackingAuthorizationStatusRestricted, TrackingAuthorizationStatusDenied,
              TrackingAuthorizationStatusAuthorized);
};

}  // namespace tide
