#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tide {

/// The base of every exception of ours. Remembers where it was thrown.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message);
  std::string StackTrace() const;

 private:
  std::array<void*, 16> frames_{};
  int frameCount_ = 0;
};

/// Text that does not have the form it was expected to have.
class FormatError : public Error {
 public:
  using Error::Error;
};

/// Reaches whoever awaits a task that will never finish. Ends a routine without an error line.
class Cancelled : public Error {
 public:
  Cancelled() : Error("The operation was cancelled") {}
};

[[noreturn]] void ThrowNone();
[[noreturn]] void ThrowOutOfRange(long long index, long long count);

/// Where `error` was thrown, or nothing for an exception that is not ours.
std::string StackTraceOf(const std::exception& error);

/// Writes the error line of an exception that ended a handler.
void LogException(const std::exception& error, std::string_view sender = {});

/// The fault boundary: an exception in `work` is logged and ends only `work`. False if it threw.
template <class Work>
bool Guarded(Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    LogException(error);
    return false;
  }
}

}  // namespace tide
