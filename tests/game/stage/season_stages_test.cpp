#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/world/registry/entity_manager.h"
#include "support/game_test.h"
#include "support/stage_run.h"

namespace tide {
namespace {

/// A story stage after the tutorial, and a raider that its first night must bring.
struct SeasonStage {
  const char* id;
  const char* firstRaider;
};

void PrintTo(const SeasonStage& stage, std::ostream* out) { *out << stage.id; }

constexpr SeasonStage kStages[] = {
    {"Stage004", "pack_rat"},
};

/// Each stage on a fresh profile, with the squad that the profile offers and nobody at the controls.
class SeasonStageTest : public GameTest, public StageDriver, public testing::WithParamInterface<SeasonStage> {
 protected:
  SeasonStageTest() : StageDriver(static_cast<TestRun&>(*this)) {}

  void Enter() {
    const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
    args->stageId = GetParam().id;
    args->selectedCharacters.emplace();
    for (const Ref<CharacterConfig>& character : GameConfigManager::Instance()->defaultAvailableCharacters())
      args->selectedCharacters->Add(character->id);
    EnterStage(args);
  }
};

TEST_P(SeasonStageTest, LandsTheSquadAndBringsItsFirstNightsRaiders) {
  Enter();
  ASSERT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("forager").empty(); })) << "the squad did not land";
  Advance(5);
  EXPECT_FALSE(StageDataManager::Instance()->MissionData()->missionObjectives.empty()) << "the stage sets no objective";

  const bool raided = AdvanceUntil([] { return !EntitiesOfRow(GetParam().firstRaider).empty(); }, 600);
  EXPECT_TRUE(raided) << GetParam().firstRaider << " never came; it is day " << SurvivalTimeManager::Instance()->Day();
  Advance(60);
  EXPECT_EQ(StageDataManager::Instance()->gameState(), StageData::GameState::Normal);
}

INSTANTIATE_TEST_SUITE_P(Season, SeasonStageTest, testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.id); });

using SeasonChainTest = GameTest;

TEST_F(SeasonChainTest, EachStoryStageRevealsTheNextAtNoGreaterCost) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  List<Ref<StageConfig>> season{GameConfigManager::Instance()->stageConfig["Stage003"]};
  for (const SeasonStage& stage : kStages) season.Add(GameConfigManager::Instance()->stageConfig[stage.id]);
  for (int i = 0; i + 1 < season.count(); ++i) {
    const Ref<StageConfig> next = season[i + 1];
    EXPECT_EQ(next->groupId, "Season001");
    EXPECT_EQ(next->stageOrder, season[i]->stageOrder + 1);
    EXPECT_FALSE(profile.IsStageRevealed(next->id)) << next->id << " is open from the start";
    profile.DebugClearStage(season[i]->id);
    EXPECT_TRUE(profile.IsStageRevealed(next->id) && profile.IsStageUnlocked(next->id))
        << season[i]->id << " does not lead on";
    EXPECT_FALSE(season[i]->IsEndStage() || season[i]->IsLastStage()) << season[i]->id;
    EXPECT_GE(next->playCost, season[i]->playCost);
  }
}

}  // namespace
}  // namespace tide
