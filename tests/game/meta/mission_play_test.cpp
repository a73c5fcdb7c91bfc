/*
 * Plays a picked hunt mission from its first kill to its reward, with the hero passed as the
 * source of each hit.
 */
#include "game/meta/daily_mission_manager.h"
#include "game/persistence/player_save_manager.h"
#include "support/stage_test.h"

namespace tide {

namespace {

using MissionPlayTest = StageTest;

TEST_F(MissionPlayTest, AHuntIsCompletedByDefeatingEnemies) {
  DailyMissionManager& missions = *DailyMissionManager::Instance();
  RunFrames(2);
  PlayerSaveManager::Instance()->SetDailyMissionsPicked({"mission_hunt"});
  const Handle<Entity> hero = SpawnEntity("forager", {}, 0);
  for (int kills = 0; kills < 30; ++kills) {
    // Checked before each kill, so the last pass still sees 29 and a refused claim; the thirtieth
    // kill opens the reward.
    EXPECT_EQ(missions.GetDailyMissionScore(0), kills);
    EXPECT_TRUE(missions.ClaimDailyMissionReward(0).empty());
    Hit(SpawnEntity("crab", {30, 0, -30}, 1), 10'000, hero);
    Advance(2);
  }
  EXPECT_FALSE(missions.ClaimDailyMissionReward(0).empty());
}

}  // namespace

}  // namespace tide
