#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace tide {

enum class LogLevel { Info, Warning, Error };

/// The diagnostic log; usable from any thread. With arguments, the text is an fmt pattern.
namespace Log {

void Write(LogLevel level, std::string_view text);
void Write(LogLevel level, fmt::string_view pattern, fmt::format_args args);

inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
  Write(LogLevel::Info, pattern, fmt::make_format_args(first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
  Write(LogLevel::Warning, pattern, fmt::make_format_args(first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
  Write(LogLevel::Error, pattern, fmt::make_format_args(first, rest...));
}

/// Whether lines are printed. Each run starts with the log on.
bool enabled();
void SetEnabled(bool enabled);

/// Sees every line, also while the log is off, and answers whether the line may be printed.
using Observer = std::function<bool(LogLevel, std::string_view)>;
void SetObserver(Observer observer);

}  // namespace Log
}  // namespace tide
