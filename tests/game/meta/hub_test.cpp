/*
 * Plays the hub scene through its singletons and checks what can be seen there. Each test starts
 * three frames into the scene, then changes the profile or calls an entry point such as OnTouch or
 * StartGacha, and lets time run until the outcome shows in units, clips or holograms. The squad is
 * expected to follow a profile change with no further call, whereas the table and the draw stage
 * are started by hand.
 */
#include "engine/anim/clip_player.h"
#include "engine/render/camera.h"
#include "game/meta/hub/draw_animation_stage.h"
#include "game/meta/hub/fortress_hologram_table_effect.h"
#include "game/meta/hub/recruit_island.h"
#include "game/meta/hub/recruit_island_selectables.h"
#include "game/persistence/player_save_manager.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {

namespace {

class HubTest : public StageTest {
 protected:
  HubTest() : StageTest("test_hub") { RunFrames(3); }

  static Handle<Unit> Hero(const std::string& id) { return RecruitIsland::instance()->GetUnitWithCharId(id); }
  static FortressHologramTableEffect& table() { return *FortressHologramTableEffect::instance(); }
};

TEST_F(HubTest, TheSquadFollowsTheSelection) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  // The first pass swaps the front hero for the miner without the walk-in; the second swaps
  // whoever is in front by then for the scout, with it.
  for (const bool walking : {false, true}) {
    RecruitIsland::instance()->playCharWalkInAnimation = walking;
    const std::string leaving = profile.SelectedCharacters().front(), coming = walking ? "scout" : "miner";
    // Read before the swap, because the leaving hero's handle is expected to be empty afterwards.
    const Vec3 place = Hero(leaving)->object()->position();
    profile.AddCharacterFragment(coming, 1);
    profile.UnselectCharacter(leaving);
    profile.SelectCharacter(coming);
    Advance(8);
    EXPECT_FALSE(Hero(leaving));
    EXPECT_THAT(Hero(coming)->object()->position(), IsNear(place, 1));
    EXPECT_TRUE(EntitiesOfRow("player_corpse").empty());
  }
}

TEST_F(HubTest, ATappedHeroShowsOffAndReturnsToIdle) {
  const auto showcase = FindComponent<RecruitIslandSelectableCharAnim>();
  showcase->OnTouch();
  RunFrames(30);
  EXPECT_TRUE(showcase->GetComponentInParent<Unit>()->modelAnimation->IsPlaying("gacha1"));
  EXPECT_TRUE(AdvanceUntil([&] { return !showcase->running(); }));
  Advance(1);
  EXPECT_FALSE(showcase->GetComponentInParent<Unit>()->modelAnimation->IsPlaying("gacha1"));
}

TEST_F(HubTest, TheTableShowsCreaturesMetUntilEveryLanternIsLit) {
  EXPECT_FALSE(table().objectHologram());
  PlayerSaveManager::Instance()->stageProgressData()["test_outing"] = MakeRef<StageProgressData>("test_outing");
  PlayerSaveManager::Instance()->GetStageProgressData("test_outing")->cleared = true;
  RecruitIsland::instance()->StartFortressHologarmEffect();
  ASSERT_TRUE(table().objectHologram());
  EXPECT_FALSE(table().objectHologram()->GetComponentInChildren<Entity>());
  for (const auto lantern : FindComponents<RecruitIslandSelectableMon>()) lantern->OnTouch();
  Advance(23);
  EXPECT_EQ(table().displayMode(), FortressHologramTableEffect::DisplayMode::Canvas);
}

TEST_F(HubTest, ADrawRevealsItsHeroWhileTheGameIsPaused) {
  DrawAnimationStage& stage = *DrawAnimationStage::Instance();
  // With the time scale at zero, the callbacks below come only if the stage does not depend on
  // scaled time.
  Time::SetScale(0);
  int steps = 0;
  const Action<> step{this, [&] { ++steps; }};
  stage.StartGacha();
  stage.PlayCamMoveAnimation(step);
  ASSERT_TRUE(AdvanceUntil([&] { return steps == 1; }));
  stage.LoadModelGacha("entities/heroes/captain", 3);
  stage.PlayDrawAnimation(step, step);
  EXPECT_FALSE(stage.modelGO()->activeSelf());
  // The camera move counted one step and the draw gets the same callback twice, so three means
  // that both of its moments have come.
  ASSERT_TRUE(AdvanceUntil([&] { return steps == 3; }));
  EXPECT_TRUE(stage.modelAnimation()->IsPlaying("gacha2"));
  stage.Unload();
  stage.EndGacha();
  EXPECT_FALSE(stage.modelGO() || stage.gachaCam->isActiveAndEnabled());
}

}  // namespace

}  // namespace tide
