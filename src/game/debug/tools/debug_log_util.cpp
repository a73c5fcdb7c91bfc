/*
 * Formats messages for the log, wrapping them in colour tags or prefixing a time that ignores the
 * game's time scale.
 */
#include "game/debug/tools/debug_log_util.h"

namespace tide {

void DebugLogger::LogRed(std::string_view message) { Log::Info("<color=red>{0}</color>", message); }

void DebugLogUtil::Log(std::string_view message, Color color) {
  tide::Log::Info("<color=#{}>{}</color>", color.ToHexRgb(), message);
}

void DebugLogUtil::TimeStampLog(std::string_view message) {
  tide::Log::Info("Time: {} {}", static_cast<float>(Time::unscaledNow()), message);
}

}  // namespace tide
