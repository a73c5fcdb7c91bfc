/*
 * Checks that each StagePause adds at most one to the clock's shared UI pause count and takes back
 * no more than it added. The time scale stays 0 while that count is above zero.
 */
#include "game/survival/clock/stage_pause.h"

#include "game/survival/clock/survival_time_manager.h"
#include "support/stage_test.h"

namespace tide {
namespace {

class StagePauseTest : public StageTest {
 protected:
  static int Count() { return SurvivalTimeManager::Instance()->UIGamePauseCount(); }
};

TEST_F(StagePauseTest, NestedHoldersEachCountOnceAndTheLastReleaseRestartsTheClock) {
  StagePause shop;
  StagePause dialog;
  shop.Take();
  shop.Take();
  dialog.Take();
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(Time::scale(), 0);

  shop.Release();
  shop.Release();
  EXPECT_EQ(Count(), 1) << "a second release gives back nothing that another holder took";
  EXPECT_EQ(Time::scale(), 0);

  // Moving hands the hold over, so the Release on the emptied dialog must leave the count at 1.
  StagePause moved = std::move(dialog);
  dialog.Release();
  EXPECT_EQ(Count(), 1) << "the pause moved with it";
  {
    // Going out of scope releases the pause without a call to Release.
    const StagePause ending = std::move(moved);
  }
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(StagePauseTest, APauseFromAStageThatEndedLeavesTheNextStagesClockAlone) {
  StagePause old;
  old.Take();
  EXPECT_EQ(Time::scale(), 0);

  EnterStage();
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Time::scale(), 1);
  StagePause current;
  current.Take();
  // The old pause was counted by the previous stage's clock; subtracting it here would free the
  // stage while current still holds it.
  old.Release();
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Time::scale(), 0);
  current.Release();
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(StagePauseTest, WithoutAStageClockThereIsNothingToHold) {
  SurvivalTimeManager::Instance()->DestroyInstance();
  StagePause pause;
  pause.Take();
  EXPECT_FALSE(pause.held());
  EXPECT_FALSE(SurvivalTimeManager::Exists()) << "a pause makes no clock of its own";
}

}  // namespace
}  // namespace tide
