#pragma once

#include <variant>

#include "engine/scene/runtime.h"

namespace tide {

/// What the flags ask for.
struct CommandLine {
  /// Or the exit status, if the flags were wrong or only asked for help; that has been printed.
  static std::variant<CommandLine, int> Parse(int argc, char** argv);

  RuntimeOptions runtime;
  std::string stage;
  /// "-" is standard input.
  std::string script;
};

/// The exit status for a bad flag, an unusable folder or a device that cannot run the game.
inline constexpr int kUsageStatus = 2;

}  // namespace tide
