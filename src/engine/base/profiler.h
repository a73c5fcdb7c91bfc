#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"

/// Measures named spans of the main thread's work, while it is switched on; otherwise a span costs one check.
namespace tide::Profiler {

struct Sample {
  std::string name;
  int calls = 0;
  double seconds = 0;
};

bool enabled();
void SetEnabled(bool enabled);

/// Seconds of real time, for measuring; nothing the game decides may depend on it.
double Now();
/// Adds one call of that length to the span's figures.
void Record(std::string_view name, double seconds);
/// The spans of the last whole second of real time, the costliest first.
const List<Sample>& lastSecond();

/// Measures from here to the end of the scope.
class Scope {
 public:
  explicit Scope(std::string_view name) : name_(name), start_(enabled() ? Now() : -1) {}
  Scope(const Scope&) = delete;
  ~Scope() {
    if (start_ >= 0) Record(name_, Now() - start_);
  }

 private:
  std::string_view name_;
  double start_;
};

}  // namespace tide::Profiler
