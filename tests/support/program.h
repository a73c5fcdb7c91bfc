#pragma once

#include <string>

namespace tide {

struct ProgramResult {
  int status = 0;
  /// Standard output and standard error together.
  std::string output;
};

/// Runs a shell command, with the built programs first on its path, from the root of the file system.
ProgramResult RunProgram(const std::string& command);

}  // namespace tide
