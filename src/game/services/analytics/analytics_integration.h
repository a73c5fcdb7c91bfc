#pragma once

#include "platform/analytics.h"

namespace tide {

/// How the analytics provider is started.
class AnalyticsSettings : public Asset {
  REFLECTED(AnalyticsSettings, Asset)

 public:
  const std::string& ANALYTICS_API_KEY() const { return ANDROID_ANALYTICS_API_KEY; }

  std::string ANDROID_ANALYTICS_API_KEY;
  std::string IOS_ANALYTICS_API_KEY;
  bool enableCrashReporting = true;
  bool enableLogging = true;
  AnalyticsLogLevel logLevel = AnalyticsLogLevel::INFO;
};

/// Starts the analytics provider, unless the player has refused.
class AnalyticsIntegration : public Component {
  REFLECTED(AnalyticsIntegration, Component)

 public:
  Ref<AnalyticsSettings> settings;

 protected:
  void OnFirstFrame() override;
};

}  // namespace tide
