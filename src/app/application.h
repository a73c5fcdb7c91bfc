#pragma once

#include <string>

#include "engine/base/task.h"

namespace tide {

/// What sets the game apart from the preview tool.
struct ApplicationSetup {
  std::string firstScene;
  bool testContent = false;
  /// Runs to its end before the first scene is loaded.
  Task<> (*prepare)() = nullptr;
};

/// Reads the command line, runs frames until the game quits, and answers the exit status.
int RunApplication(int argc, char** argv, const ApplicationSetup& setup);

}  // namespace tide
