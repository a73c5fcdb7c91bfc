#pragma once

#include "support/game_test.h"
#include "support/stage_run.h"

namespace tide {

/// The fixture for whatever lives in a stage. It starts in a fresh one, with the restore ended.
class StageTest : public GameTest, public StageDriver {
 protected:
  explicit StageTest(const std::string& stageId = kTestStage) : StageDriver(static_cast<TestRun&>(*this)) {
    EnterStage(stageId);
  }
};

}  // namespace tide
