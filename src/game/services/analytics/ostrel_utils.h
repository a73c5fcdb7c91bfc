#pragma once

#include "engine/engine.h"

namespace tide {
class AttributionEventTokenSettings;
}

/// What the game reports to the analytics and attribution services.
namespace tide::OstrelUtils {

using EventArgs = Map<std::string, std::string>;

inline constexpr int ANALYTICS_MAX_PARAMETERS_COUNT = 12;

void LogEvent(const std::string& eventName);
void LogEvent(const std::string& eventName, const EventArgs& args);
Ref<AttributionEventTokenSettings> attributionEventTokenSettings();
/// At once, whatever the player's consent.
void LogAttributionEvent(const std::string& eventKey, const EventArgs& args = {});
/// The label of the range that holds `value`: "20 - 25" for 23 in steps of 5.
std::string SegmentValueEven(double value, double interval);

}  // namespace tide::OstrelUtils
