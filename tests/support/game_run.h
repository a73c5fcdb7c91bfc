#pragma once

#include "support/test_run.h"

namespace tide {

/// Brings a run to where start-up leaves the bundles, the tables and the language, in a few milliseconds.
/// It reads no profile, starts no tutorial and stays in its scene.
void PrepareGameData(TestRun& run);

/// A `TestRun` with the game's data ready, for benchmarks.
class GameRun : public TestRun {
 public:
  GameRun() { PrepareGameData(*this); }

  void Restart(TimeSpan away = {}) {
    TestRun::Restart(away);
    PrepareGameData(*this);
  }
};

}  // namespace tide
