/*
 * Checks research from both ends: what a level costs in the profile, and what the levels gained do
 * to a stage. The second test raises the nodes first and enters the stage afterwards, then
 * compares the hero with one spawned before any research.
 */
#include "game/data/game_config_manager.h"
#include "game/data/shop/research_config.h"
#include "game/meta/research_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/world/entity/hit_point.h"
#include "support/stage_test.h"

namespace tide {

namespace {

ResearchManager& Research() { return *ResearchManager::Instance(); }

using ResearchTest = StageTest;

TEST_F(ResearchTest, ALevelNeedsAParentCoinsAndMaterials) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  profile.SetCoin(1000);
  EXPECT_FALSE(Research().LevelupNode("research_vigour", true));
  EXPECT_FALSE(Research().LevelupNode("unknown", true, true));
  EXPECT_TRUE(Research().LevelupNode("research_edge"));
  EXPECT_FALSE(Research().LevelupNode("research_edge"));
  // The first level took 200 of the 1000 coins. The refused second one took nothing, and succeeds
  // once the scrap is there, which it uses up.
  EXPECT_EQ(profile.Coin(), 800);
  profile.BuyPowerup("research_scrap", 1, false);
  EXPECT_TRUE(Research().LevelupNode("research_edge"));
  EXPECT_EQ(profile.GetPowerupQty("research_scrap"), 0);
}

TEST_F(ResearchTest, ChangesTheFiguresOfAStageOnceAcrossAResume) {
  const float plainHp = SpawnEntity("forager", {}, 0)->hitPoint()->value();
  for (const std::string& id : GameConfigManager::Instance()->researchConfig.GetIds()) {
    // Raises the node until it refuses, so each configured node ends at the highest level it
    // accepts.
    while (Research().LevelupNode(id, true, true)) {
    }
  }
  Research().nodeData()["removed"] = {"removed", 2};
  EnterStage("test_research");
  // The id is kept instead of a handle, so that the hero can be looked up again after a resume.
  const std::string hero = SpawnEntity("forager", {}, 0)->id();
  for (int resumes = 0; resumes < 2; ++resumes) {
    RunFrames(2);
    EXPECT_GT(FindEntity(hero)->hitPoint()->value(), plainHp * 1.2f);
    // A bonus of a fifth applied twice would give at least 1.2 * 1.2 = 1.44 times the plain value,
    // well over this bound.
    EXPECT_LT(FindEntity(hero)->hitPoint()->value(), plainHp * 1.26f);
    EXPECT_FLOAT_EQ(StageDataManager::Instance()->statModifiers.resourceBoxRewardMultiplier, 1.5f);
    EXPECT_EQ(EntitiesOfRow("research_entity").count(), 1);
    SaveAndResume();
  }
}

}  // namespace

}  // namespace tide
