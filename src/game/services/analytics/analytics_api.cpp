#include "game/services/analytics/analytics_api.h"

namespace tide {

void AnalyticsAPI::LogEvent(const std::string& eventName, const Map<std::string, std::string>&) {
  Log::Info("{} LogEvent {}", LOG_TAG, eventName);
}

}  // namespace tide
