/*
 * Records the call stack when an Error is constructed and turns it into text only when a trace is
 * asked for, so throwing costs no symbol lookup. LogException joins message, trace and sender into
 * one log entry.
 */
#include "engine/base/error.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include "engine/base/log.h"

namespace tide {
namespace {

std::string NameOfFrame(void* address) {
  Dl_info info;
  if (!dladdr(address, &info) || !info.dli_sname) return fmt::format("{}", address);
  char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr);
  const std::string name = demangled ? demangled : info.dli_sname;
  std::free(demangled);
  // The name ends at its first parenthesis or after 120 characters, whichever comes first; without
  // a parenthesis find gives npos, and 120 wins.
  return fmt::format("{} {}", address, name.substr(0, std::min<size_t>(name.find('('), 120)));
}

}  // namespace

Error::Error(const std::string& message)
    : std::runtime_error(message), frameCount_(backtrace(frames_.data(), static_cast<int>(frames_.size()))) {}

std::string Error::StackTrace() const {
  std::string trace;
  // Frame 0 is the Error constructor itself, so the trace starts at its caller.
  for (int i = 1; i < frameCount_; ++i) trace += "\n  at " + NameOfFrame(frames_[i]);
  return trace;
}

void ThrowNone() { throw Error("Access to a reference that is none"); }

void ThrowOutOfRange(long long index, long long count) {
  throw Error(fmt::format("Index {} is out of range for {} elements", index, count));
}

std::string StackTraceOf(const std::exception& error) {
  const auto* ours = dynamic_cast<const Error*>(&error);
  return ours ? ours->StackTrace() : std::string();
}

void LogException(const std::exception& error, std::string_view sender) {
  Log::Error("Error: {} \nStackTrace: {}{}{}", error.what(), StackTraceOf(error),
             sender.empty() ? "" : " sender:", sender);
}

}  // namespace tide
