/*
 * Offers two reporting paths: LogEvent goes through AnalyticsAPI and its queue, while
 * LogAttributionEvent looks up a token and calls the attribution service directly.
 */
#include "game/services/analytics/ostrel_utils.h"

#include "game/services/analytics/analytics_api.h"
#include "game/services/analytics/attribution_event_token_settings.h"
#include "platform/attribution.h"

namespace tide::OstrelUtils {

void LogEvent(const std::string& eventName) {
  if (!eventName.empty()) AnalyticsAPI::LogEvent(eventName);
}

void LogEvent(const std::string& eventName, const EventArgs& args) {
  if (eventName.empty()) return;
  // Too many parameters only log an error: an event with 13 is still handed on in full.
  if (args.count() > ANALYTICS_MAX_PARAMETERS_COUNT) Log::Error("Analytics log parameters count exceed");
  AnalyticsAPI::Parameters parameters;
  for (const auto& [key, value] : args) parameters[key] = value;
  AnalyticsAPI::LogEvent(eventName, parameters);
}

Ref<AttributionEventTokenSettings> attributionEventTokenSettings() {
  return Assets::Load<AttributionEventTokenSettings>("AttributionEventTokenSettings");
}

void LogAttributionEvent(const std::string& eventKey, const EventArgs& args) {
  if (eventKey.empty()) return Log::Error("Attribution sdk eventKey empty");
  Guarded([&] {
    const AttributionEventToken* token = attributionEventTokenSettings()->dict.Find(eventKey);
    if (!token) return Log::Error("Attribution sdk eventToken not found:{}", eventKey);
    Attribution::Current().Track({token->android, args, args});
    Log::Info("Attribution event {}", eventKey);
  });
}

std::string SegmentValueEven(double value, double interval) {
  if (value == 0) return "0";
  // A value of 3 in steps of 5 floors to 0 and reads "1 - 5", because 0 has its own label; 25
  // opens the next range, "25 - 30". The interval must not be 0.
  const double low = std::floor(value / interval) * interval;
  return fmt::format("{} - {}", low == 0 ? 1 : low, low + interval);
}

}  // namespace tide::OstrelUtils
