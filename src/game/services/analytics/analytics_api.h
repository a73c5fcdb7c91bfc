#pragma once

#include "engine/engine.h"
#include "platform/analytics.h"

namespace tide {

FLAGS(AnalyticsProviders, None = 0, All = -1, PrimaryAnalytics = 1, AttributionAnalytics = 2, SocialAnalytics = 8);

/// Hands events to the analytics providers in the dispatcher's next frame, unless the player has refused.
class AnalyticsAPI {
 public:
  static constexpr const char* LOG_TAG = "[Velkor][AnalyticsAPI]";

  /// Values are texts or numbers.
  using Parameters = Map<std::string, Json>;

  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, const Parameters& eventParams);
  /// Which providers receive events.
  static void SetLogEventFilter(AnalyticsProviders bits) { RunState<AnalyticsAPI>().logEventFilterBits_ = bits; }
  static AnalyticsProviders logEventFilterBits() { return RunState<AnalyticsAPI>().logEventFilterBits_; }
  static void SetCustomerID(const std::string& cid);

 private:
  AnalyticsProviders logEventFilterBits_ = AnalyticsProviders::All;
};

}  // namespace tide
