#include "game/services/analytics/ostrel_utils.h"

#include "game/services/analytics/analytics_api.h"

namespace tide::OstrelUtils {

void LogEvent(const std::string& eventName) {
  if (!eventName.empty()) AnalyticsAPI::LogEvent(eventName);
}

void LogEvent(const std::string& eventName, const EventArgs& args) {
  if (eventName.empty()) return;
  if (args.count() > ANALYTICS_MAX_PARAMETERS_COUNT) Log::Error("Analytics log parameters count exceed");
  AnalyticsAPI::LogEvent(eventName, args);
}

void LogAttributionEvent(const std::string& eventKey, const EventArgs&) {
  if (eventKey.empty()) return Log::Error("Attribution sdk eventKey empty");
  Log::Info("Attribution event {}", eventKey);
}

std::string SegmentValueEven(double value, double interval) {
  if (value == 0) return "0";
  const double low = std::floor(value / interval) * interval;
  return fmt::format("{} - {}", low == 0 ? 1 : low, low + interval);
}

}  // namespace tide::OstrelUtils
