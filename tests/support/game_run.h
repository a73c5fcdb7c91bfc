#pragma once

#include "support/test_run.h"

namespace tide {

/// Brings a run to where start-up leaves the bundles, the tables and the language, in a few milliseconds.
/// It reads no profile, starts no tutorial and stays in its scene.
void PrepareGameData(TestRun& run);

/// Start-up notes the ad layer's first readiness, which the hub's menu waits for; a run that skips start-up does not,
/// and its hub opens no menu until the ad layer is initialised again, a moment that a test of the menu may choose.
/// With this the run notes it as start-up does, until a restart, and its hub opens as in the program.
void NoteAdLayerReadiness(TestRun& run);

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
