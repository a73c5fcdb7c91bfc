#pragma once

#include "engine/engine.h"

namespace tide {

/// A record in the data folder of what a service was told, one JSON object to a line. A full file is moved
/// aside, in place of the one before it.
class JsonLines {
 public:
  static constexpr int64_t kMaxBytes = 256 * 1024;

  explicit JsonLines(const std::string& fileName);

  /// Adds the time. A disk that fails costs only the line.
  void Append(Json entry) const;
  void Delete() const;

 private:
  std::string path_;
};

}  // namespace tide
