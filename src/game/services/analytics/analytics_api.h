#pragma once

#include "engine/engine.h"

namespace tide {

FLAGS(AnalyticsProviders, None = 0, All = -1, PrimaryAnalytics = 1, AttributionAnalytics = 2, SocialAnalytics = 8);

/// Hands events to the analytics providers.
class AnalyticsAPI {
 public:
  static constexpr const char* LOG_TAG = "[Velkor][AnalyticsAPI]";

  static void LogEvent(const std::string& eventName, const Map<std::string, std::string>& eventParams = {});
  /// Which providers receive events.
  static void SetLogEventFilter(AnalyticsProviders bits) { RunState<AnalyticsAPI>().logEventFilterBits_ = bits; }
  static AnalyticsProviders logEventFilterBits() { return RunState<AnalyticsAPI>().logEventFilterBits_; }

 private:
  AnalyticsProviders logEventFilterBits_ = AnalyticsProviders::All;
};

}  // namespace tide
