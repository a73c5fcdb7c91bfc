#pragma once

#include "support/game_run.h"
#include "support/runtime_test.h"

namespace tide {

/// The fixture for game code: bundles, tables and the language are ready, also after a `Restart`.
class GameTest : public RuntimeTest {
 protected:
  GameTest() { PrepareGameData(*this); }

  void Restart(TimeSpan away = {}) {
    RuntimeTest::Restart(away);
    PrepareGameData(*this);
  }
};

}  // namespace tide
