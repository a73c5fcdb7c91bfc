#pragma once

#include <string_view>

/// The last lines of the log, kept in memory for a crash report, also while the log is off.
namespace tide::LogHistory {

/// 0, as at first, keeps none.
void SetCapacity(int lines);
void Add(std::string_view line);
/// Oldest first. Safe in a signal handler: it writes nothing if a line is just being added.
void WriteTo(int fileDescriptor);

}  // namespace tide::LogHistory
