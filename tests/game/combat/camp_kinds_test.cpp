/*
 * Enters story stages with a chosen or default squad and checks what research, stage switches and
 * used items do there. Enter ends the tutorial, starts the stage and waits for a living hero, so
 * the tests can take FirstHero straight away. Research has to be in place before Enter for its
 * effects to be met on the stage. Heroes and buildings are fetched again after a resume or a
 * second Enter.
 */
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/data/characters/character_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/data/stages/stage_settings.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/meta/research_data.h"
#include "game/meta/research_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/facilities/survival_base_station.h"
#include "game/survival/facilities/survival_main_camp_car.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_item_storage.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {
namespace {

/// What research, stage scripts and items give the squad beyond a fight, met on the stages that give it.
class CampKindsTest : public GameTest, public StageDriver {
 protected:
  // GameTest is the first base and so is constructed first, which lets StageDriver be handed this
  // object as a TestRun.
  CampKindsTest() : StageDriver(static_cast<TestRun&>(*this)) {}

  static bool Bears(Handle<Entity> entity, const std::string& configId) {
    return entity->effectHandler()->statusEffectList.Any(
        [&](const auto& effect) { return effect->statusEffectConfigId() == configId; });
  }
  /// Enters a story stage past its tutorial with the squad given, or else the one a new profile offers.
  void Enter(const std::string& stageId, List<std::string> squad = {}) {
    // Ended before the stage starts, so the tutorial does not take part in it.
    TutorialManager::Instance()->DebugEndTutorial();
    const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
    args->stageId = stageId;
    if (squad.empty()) {
      for (const Ref<CharacterConfig>& character : GameConfigManager::Instance()->defaultAvailableCharacters())
        squad.Add(character->id);
    }
    args->selectedCharacters = squad;
    EnterStage(args);
    // FirstHero reads element 0 unchecked, so Enter does not go on until a hero is there.
    ASSERT_TRUE(AdvanceUntil([] { return !CharacterControlManager::Instance()->aliveSurvivalCharacters.empty(); }));
  }
  // Health as a fraction of the maximum, so the expected values do not depend on a hero's own
  // figures.
  static float Share(Handle<Entity> entity) { return entity->hitPoint()->value() / entity->hitPoint()->maxValue(); }
  static Handle<Unit> FirstHero() { return CharacterControlManager::Instance()->survivalCharacters[0]; }

  // Scripts name their switches but the stage sets them by index, so the name is looked up in the
  // settings. An unknown name throws at once instead of leaving a later wait to time out.
  static void SetSwitch(const std::string& name) {
    const Handle<StageDataManager> stage = StageDataManager::Instance();
    for (const auto& [index, switchName] : stage->enterStageArgs()->stage()->stageSettings->switchNames) {
      if (switchName == name) return stage->SetSwitch(index, true);
    }
    throw Error("The script has no switch " + name);
  }
};

TEST_F(CampKindsTest, CleanDressingsMakeAHealingDraughtRestoreAQuarterMore) {
  const auto drink = [&] {
    const Handle<Unit> hero = FirstHero();
    // Leaves a tenth of the health, so neither a gain of 0.4 nor one of 0.5 is cut off at the
    // maximum.
    Hit(hero, hero->hitPoint()->maxValue() * 0.9f);
    const float before = Share(hero);
    const Handle<SurvivalItemStorage> bag = SurvivalItemStorage::Of(hero);
    bag->AddItem("healing_draught", 1);
    // The item just added is the last in the bag, so back() picks the draught.
    hero->survivalActor->UseItem(bag->GetItemData().back());
    return Share(hero) - before;
  };
  Enter("Stage001");
  EXPECT_NEAR(drink(), 0.4f, 0.01f);

  // The coins pay for the four nodes, which are raised one after another and must each succeed.
  PlayerSaveManager::Instance()->SetCoin(100000);
  for (const char* node : {"research_gather", "research_lookout", "research_medic", "research_dressing"})
    ASSERT_TRUE(ResearchManager::Instance()->LevelupNode(node, true, true)) << node;
  // The stage is entered afresh, so drink() now works on a new hero who carries the research buff.
  // A quarter more than 0.4 is 0.5.
  Enter("Stage001");
  EXPECT_TRUE(Bears(FirstHero(), "research_dressing_buff"));
  EXPECT_NEAR(drink(), 0.5f, 0.01f);
}

TEST_F(CampKindsTest, AfterTheCratersBlastAFallenHeroGetsUpWithHalfHisHealth) {
  Enter("Stage008", {"woodcutter", "fisher", "cook"});
  const Handle<Unit> hero = FirstHero();
  // Makes sure that the effect found later comes from the crater and was not there from the start.
  EXPECT_FALSE(Bears(hero, "ash_lungs"));
  SetSwitch("crater_awake");
  StageDataManager::Instance()->SetDayTime(705);
  ASSERT_TRUE(AdvanceUntil([&] { return Bears(hero, "ash_lungs"); }, 30));
  SaveAndResume();

  // The hero is fetched anew, because the earlier handle dates from before the resume.
  const Handle<Unit> fallen = FirstHero();
  EXPECT_TRUE(Bears(fallen, "ash_lungs")) << "the ash stays in the lungs across a resume";
  // Twice the maximum health, so that the blow kills outright.
  Hit(fallen, fallen->hitPoint()->maxValue() * 2);
  ASSERT_TRUE(fallen->isDead());
  // The camp and the others stand meanwhile, whatever the slugs do, lest the stage end first.
  EntityManager::Instance()->BaseStation()->statModifiers->invincible.AddBuff();
  for (const Handle<Unit>& other : CharacterControlManager::Instance()->aliveSurvivalCharacters)
    other->statModifiers->invincible.AddBuff();
  // Getting up takes a while, so the wait is long; the health is read as soon as the hero lives
  // again, before much can change it.
  ASSERT_TRUE(AdvanceUntil([&] { return !fallen->isDead(); }, 200));
  EXPECT_NEAR(Share(fallen), 0.5f, 0.01f);
}

TEST_F(CampKindsTest, AMainspringLetGoByTheWorkbenchFinishesWhatItIsMaking) {
  Enter("Stage001");
  const Handle<Entity> bench = EntityManager::Instance()->CraftingFacility();
  const auto production = bench->GetComponentInChildren<SurvivalProductionFacility>();
  // Exactly the price of one club, so a single recipe can be queued.
  SurvivalMainCamp::Instance()->AddItem("wood", 4);
  ASSERT_TRUE(production->AddRecipeToQueue(GameConfigManager::Instance()->craftingConfig["craft_club"],
                                           SurvivalMainCamp::Instance()));
  const Handle<Unit> hero = FirstHero();
  const Handle<SurvivalItemStorage> bag = SurvivalItemStorage::Of(hero);
  // Adds a spring and uses it at once; the outcome depends on where the hero stands at that
  // moment.
  const auto useSpring = [&] {
    bag->AddItem("mainspring", 1);
    hero->survivalActor->UseItem(bag->GetItemData().back());
  };

  // Too far off, it does nothing.
  hero->Teleport(bench->object()->position() + Vec3{9, 0, 0});
  RunFrames(2);
  useSpring();
  // No worker was assigned, so progress could come from nothing but the spring.
  EXPECT_LT(production->progress(), 0.5f);
  EXPECT_EQ(bag->GetItemQuantity("mainspring"), 0) << "spent all the same";
  hero->Teleport(bench->object()->position() + Vec3{2, 0, 0});
  // Waits out the item's cooldown with a little to spare; otherwise the second use could fail for
  // that reason and not for distance.
  Advance(GameConfigManager::Instance()->itemConfig["mainspring"]->cooldown + 0.1);
  useSpring();
  // Read without advancing time, so the spring itself must have completed the work.
  EXPECT_GE(production->progress(), 1);
}

TEST_F(CampKindsTest, ALookoutMastStandsOverTheCampAndPacksWithIt) {
  // The nodes are written straight into the research data at level 1, which needs no coins, and
  // before Enter so that the stage starts with them.
  for (const char* node : {"research_timber", "research_towers", "research_masonry", "research_builders",
                           "research_axles", "research_lookout_mast"})
    ResearchManager::Instance()->nodeData()[node] = ResearchNodeData{node, 1};
  Enter("Stage001");
  // Counts living masts anew at each call, so it serves before and after the resume alike.
  const auto masts = [] {
    return EntitiesOfRow("lookout_mast").Where([](const Handle<Entity>& mast) { return !mast->isDead(); });
  };
  ASSERT_EQ(masts().count(), 1);
  const Handle<Entity> base = EntityManager::Instance()->BaseStation();
  EXPECT_TRUE(base->SubEntities().Contains(masts()[0]));
  // Two frames pass before the mast's position is compared with the pivot on the base.
  RunFrames(2);
  const Vec3 pivot = base->object()->FindRecursive("MastPivot")->position();
  EXPECT_LT((masts()[0]->object()->position() - pivot).magnitude(), 0.01f) << "it stands at the back of the camp";
  EXPECT_GT(masts()[0]->entityConfig()->vision, base->entityConfig()->vision);

  SaveAndResume();
  ASSERT_EQ(masts().count(), 1) << "a resumed stage raises no second mast";

  // It comes down with the camp and travels in the cart.
  const Handle<Entity> packing = EntityManager::Instance()->BaseStation();
  // Packing takes time: the mast goes into its own transforming state first, and the base leaves
  // the registry some seconds later.
  packing->GetComponentInChildren<SurvivalBaseStation>()->TransformToCar();
  RunFrames(2);
  EXPECT_EQ(masts()[0]->entityState(), "Transforming");
  ASSERT_TRUE(AdvanceUntil([] { return !EntityManager::Instance()->BaseStation(); }, 10));
  RunFrames(2);
  const auto car = EntityManager::Instance()->GetAllEntities().Find(
      [](const Handle<Entity>& entity) { return entity->IsMainCampCar(); });
  ASSERT_TRUE(car);
  // The cart keeps packed facilities under their row id, so the mast is looked up by name and not
  // as an entity.
  EXPECT_TRUE(car->GetComponentInChildren<SurvivalMainCampCar>()->facilitiesDataDict.Contains("lookout_mast"));
}

}  // namespace
}  // namespace tide
