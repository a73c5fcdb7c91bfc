/*
 * Starts the analytics provider on the first frame from the settings asset; for a player who has
 * refused by then, it returns before the settings are read.
 */
#include "game/services/analytics/analytics_integration.h"

#include "game/services/privacy/privacy_api.h"

namespace tide {

REFLECT(AnalyticsSettings) {
  FIELD(ANDROID_ANALYTICS_API_KEY);
  FIELD(IOS_ANALYTICS_API_KEY);
  FIELD(enableCrashReporting);
  FIELD(enableLogging);
  FIELD(logLevel);
}

REFLECT(AnalyticsIntegration) { FIELD(settings); }

void AnalyticsIntegration::OnFirstFrame() {
  if (PrivacyAPI::AnalyticsRefused()) return;
  Analytics::Current().Start(
      {settings->ANALYTICS_API_KEY(), settings->enableCrashReporting, settings->enableLogging, settings->logLevel});
}

}  // namespace tide
