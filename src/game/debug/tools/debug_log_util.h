#pragma once

#include "engine/engine.h"

namespace tide {

namespace DebugLogger {
void LogRed(std::string_view message);
}

namespace DebugLogUtil {
void Log(std::string_view message, Color color);
/// With the real seconds since the application started.
void TimeStampLog(std::string_view message);
}  // namespace DebugLogUtil

}  // namespace tide
