#pragma once

#include <cstdint>

namespace tide {

/// How long the checks run. The defaults are the short forms that CI runs; flags give the long ones.
struct Endurance {
  /// Times the real program is killed while it saves.
  int kills = 8;
  /// Whether every file operation of a session is failed in turn, rather than a sample of them.
  bool everyFault = false;
  /// Journeys from the hub into a stage and back.
  int trips = 8;
  /// Values of a save point changed one at a time before a resume; more than it holds means each of them.
  int mutations = 24;
  /// Game time of random touches.
  double monkeyMinutes = 10;
  uint32_t seed = 1;

  static Endurance& Get();
};

}  // namespace tide
