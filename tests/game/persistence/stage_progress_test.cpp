/*
 * Checks how stages are revealed, paid for, cleared and offered again. DebugClearStage stands for
 * a won stage and triggers what follows from it: features, the next stage, and new random stages.
 * The weekly event groups are set by hand through picks from Pick.
 */
#include "game/data/stages/stage_config.h"
#include "game/mapgen/random_map_generation_manager.h"
#include "support/profile_test.h"

namespace tide {
namespace {

class StageProgressTest : public ProfileTest {
 protected:
  static Ref<DailyEventStageData> Pick(bool isDoubleReward) {
    const auto pick = MakeRef<DailyEventStageData>();
    pick->groupId = "ledger_event";
    pick->isDoubleReward = isDoubleReward;
    return pick;
  }
};

TEST_F(StageProgressTest, ClearingRevealsTheNextStageWhichIsThenPaidFor) {
  // Not revealed yet, so it cannot be unlocked at all. After the clear below it is revealed, but
  // the missing gems still stop it.
  EXPECT_FALSE(profile().UnlockStage("ledger_two"));
  profile().DebugClearStage("ledger_one");
  EXPECT_TRUE(profile().IsFeatureUnlocked("ledger_feature"));
  EXPECT_EQ(profile().UpdateLastStage()->stageId, "ledger_two");
  EXPECT_FALSE(profile().IsStagePlayable("ledger_two"));
  EXPECT_FALSE(profile().UnlockStage("ledger_two"));

  profile().AddGem(45);
  EXPECT_TRUE(profile().UnlockStage("ledger_two"));
  // A second unlock is refused and costs nothing: 45 - 20 = 25 gems remain.
  EXPECT_FALSE(profile().UnlockStage("ledger_two"));
  EXPECT_EQ(SavedProfile()->gem, 25);
  EXPECT_TRUE(profile().IsStagePlayable("ledger_two") && profile().IsNewStage("ledger_two"));
}

TEST_F(StageProgressTest, TheNextStageDependsOnTheCategory) {
  const Map<std::string, std::string> next = {
      {"ledger_one", "ledger_two"}, {"ledger_easy", "ledger_hard"}, {"ledger_hard", ""}, {"ledger_wild_a", ""}};
  for (const auto& [current, expected] : next) {
    const Ref<StageConfig> stage = profile().GetNextStage(tables().stageConfig[current]);
    EXPECT_EQ(stage ? stage->id : "", expected);
  }
}

TEST_F(StageProgressTest, ClearingARandomStageForgetsItsMapAndOffersTwoAfresh) {
  // Three stages can be drawn for two places, and they need a map config, because the cache path
  // is made from its id and the seed.
  for (const char* id : {"ledger_wild_a", "ledger_wild_b", "ledger_wild_c"}) {
    tables().stageConfig[id]->parameters = JsonStringObject(R"({"randomMapConfigId": "atoll"})");
  }
  profile().DebugClearStage("ledger_two");
  ASSERT_EQ(profile().RandomStageProgressData().count(), 2);

  const std::string id = profile().RandomStageProgressData().front()->stageId;
  const int mapSeed = profile().GetMapRandomSeed(id);
  const int pickSeed = profile().GetStageRandomSeed();
  // Asking again gives the same seed, so the map stays the same until the stage is cleared.
  EXPECT_EQ(profile().GetMapRandomSeed(id), mapSeed);
  const std::string cache = RandomMapGenerationManager::GetMapPathFileFullPath("atoll", mapSeed);
  // Puts a file where the map cache would be, to see that clearing removes it.
  Files::Write(cache, "x");

  profile().DebugClearStage(id);
  EXPECT_FALSE(Files::Exists(cache));
  EXPECT_NE(profile().GetMapRandomSeed(id), mapSeed);
  EXPECT_NE(profile().GetStageRandomSeed(), pickSeed);
  EXPECT_EQ(profile().RandomStageProgressData().count(), 2);
  for (const auto& record : profile().RandomStageProgressData()) EXPECT_FALSE(record->cleared);
}

TEST_F(StageProgressTest, ANewWeekReopensItsGroupsAndTodaysPickCounts) {
  profile().DebugClearStage("ledger_easy");
  const int today = static_cast<int>(DeviceClock::UtcNow().dayOfWeek());
  // The modulo wraps Saturday, 6, to Sunday, 0. The other day's pick has no double reward, so a
  // true result must come from today's.
  profile().SetNewPickedSpecialGameModeStages({{(today + 1) % 7, {Pick(false)}}, {today, {Pick(true)}}});
  EXPECT_FALSE(profile().IsStageClearedBefore("ledger_easy"));
  EXPECT_TRUE(profile().IsNewStage("ledger_event"));
  EXPECT_TRUE(profile().GetSpecialGameModeData(*tables().stageConfig["ledger_hard"])->isDoubleReward);

  // With an empty week the group is no longer new and the stage has no event data.
  profile().SetNewPickedSpecialGameModeStages({});
  EXPECT_FALSE(profile().IsNewStage("ledger_event"));
  EXPECT_FALSE(profile().GetSpecialGameModeData(*tables().stageConfig["ledger_hard"]));
}

}  // namespace
}  // namespace tide
