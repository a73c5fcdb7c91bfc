/*
 * Drives production facilities through their queue: a recipe is added against the camp's stock,
 * workers move progress on, and the result turns up as an item, as food or as a changed entity.
 * Several tests save and resume midway and expect progress, ids and hit points to be unchanged.
 * After a resume they look facilities and heroes up again through the registry or by id.
 */
#include "camp_test.h"
#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/data/survival/repairable_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/facilities/construction.h"
#include "game/survival/facilities/survival_repairable.h"
#include "game/world/registry/entity_factory.h"

namespace tide {
namespace {

class ProductionTest : public CampTest {
 protected:
  // The amounts asserted later are counted from this stock: 96 wood after one club means that a
  // club costs 4.
  ProductionTest() {
    SpawnBase();
    Camp()->AddItemCollection({{"wood", 100}, {"stone", 100}, {"iron", 100}, {"berries", 3}});
  }

  // Dereferences the component unchecked, so the entity has to exist and carry a production
  // facility.
  static SurvivalProductionFacility& FacilityOf(Handle<Entity> entity) {
    return *entity->GetComponent<SurvivalProductionFacility>();
  }
  // Looks the bench up at each call, which lets a test keep using it after a resume or an upgrade
  // has replaced the entity.
  static SurvivalProductionFacility& Bench() { return FacilityOf(Registry().CraftingFacility()); }
  static bool Queue(const std::string& recipeId) {
    return Bench().AddRecipeToQueue(Tables().craftingConfig[recipeId], Camp());
  }
  static bool Offers(const std::string& recipeId) {
    return Bench().availableRecipe().Contains(Tables().craftingConfig[recipeId]);
  }
  Handle<SurvivalActorBehaviour> NewWorker() { return SpawnHero({0, 0, -8})->survivalActor; }
};

TEST_F(ProductionTest, TheLimitCountsGroupsAndARefusalCostsNothing) {
  // Neighbouring equal recipes share a group, so these five entries form four: two axes, a club,
  // an axe, a spear. Another club would open a fifth group and is refused; another spear joins the
  // last one.
  for (const char* id : {"craft_axe", "craft_axe", "craft_club", "craft_axe", "craft_spear"}) ASSERT_TRUE(Queue(id));
  const float wood = Stock("wood");
  EXPECT_FALSE(Queue("craft_club"));
  EXPECT_EQ(Stock("wood"), wood);
  EXPECT_TRUE(Queue("craft_spear"));

  // Six entries are queued by now, at indices 0 to 5, so 6 is just out of range.
  EXPECT_FALSE(Bench().RemoveRecipeFromQueue(Camp(), 6, true));
  while (Bench().RemoveRecipeFromQueue(Camp(), 0, true)) continue;
  // Cancelling gives the full price back, whatever order the recipes were queued in.
  EXPECT_EQ(Stock("wood"), 100);
  EXPECT_EQ(Stock("stone"), 100);
  // The queue is empty here, so this refusal comes from the missing wood and not from the limit.
  Camp()->AddItem("wood", -100);
  EXPECT_FALSE(Queue("craft_club"));
}

TEST_F(ProductionTest, WorkNeedsAWorkerAndGoesOnAfterAResume) {
  Queue("craft_club");
  Advance(2);
  EXPECT_EQ(Bench().progress(), 0);

  const Handle<SurvivalActorBehaviour> first = NewWorker(), second = NewWorker();
  Bench().AddWorker(first, 1);
  Bench().AddWorker(second, 1);
  // The second worker stays, so progress must go on after the first has left.
  Bench().RemoveWorker(first);
  Advance(2.2);
  Bench().RemoveWorker(second);
  const float progress = Bench().progress();
  EXPECT_GT(progress, 0.3f);
  // Nobody is at work during this wait, so the value taken above must survive both the idle time
  // and the resume exactly.
  Advance(2);
  SaveAndResume();
  EXPECT_EQ(Bench().progress(), progress);

  // The two workers were created before the resume, so a hero is taken from the registry instead.
  Bench().AddWorker(Registry().Heroes()[0].As<Unit>()->survivalActor, 1);
  Advance(5.2);
  EXPECT_EQ(Stock("club"), 1);
  EXPECT_EQ(Stock("wood"), 96);
  EXPECT_EQ(Stage().GetItemCraftedCount("club"), 1);
  EXPECT_FALSE(Bench().isActionExecuting());
}

TEST_F(ProductionTest, AHeroWhoAsksTakesTheBenchOverFromTheOneAtWork) {
  const Handle<Entity> bench = Registry().CraftingFacility();
  const Handle<Unit> first = SpawnHero({0, 0, -8}), second = SpawnHero({3, 0, -8});
  EXPECT_FALSE(second->CanInteractWithFacility(bench)) << "there is nothing to make";
  Queue("craft_club");
  const Ref<InteractWithFacilityCommandArgs> command = MakeRef<InteractWithFacilityCommandArgs>();
  command->commandType = UnitCommandType::InteractWithFacility;
  command->target = bench;
  ASSERT_TRUE(first->commandReceiver->IssueCommand(command));
  ASSERT_TRUE(AdvanceUntil([&] { return Bench().workerList().Contains(first->survivalActor); }, 30));

  // CanInteractWithFacility does more than answer. Asked by the hero at work it changes nothing,
  // but asked by another hero it takes the first one off the bench and ends its command. The order
  // of these checks therefore matters.
  EXPECT_TRUE(first->CanInteractWithFacility(bench)) << "the one at work keeps its place";
  EXPECT_TRUE(Bench().workerList().Contains(first->survivalActor));
  EXPECT_TRUE(second->CanInteractWithFacility(bench));
  EXPECT_FALSE(Bench().workerList().Contains(first->survivalActor));
  EXPECT_FALSE(first->currentCommand());
}

TEST_F(ProductionTest, EmptyingTheQueueStopsTheWork) {
  Queue("craft_club");
  Bench().AddWorker(NewWorker(), 1);
  Advance(1.5);
  // Removing the recipe being made also resets its progress and sends the worker away.
  Bench().RemoveRecipeFromQueue(Camp(), 0, true);
  EXPECT_FALSE(Bench().isActionExecuting());
  EXPECT_EQ(Bench().progress(), 0);
  EXPECT_TRUE(Bench().workerList().empty());
}

TEST_F(ProductionTest, RecipesFollowTheBaseLevelAndListASpecialOneOnce) {
  EXPECT_FALSE(Offers("craft_pistol"));
  const Ref<CraftingConfig> special = Tables().craftingConfig["craft_repeater"];
  // The same recipe is entered twice, and the list must still offer it once and in sorting order,
  // not tacked on at the end.
  Stage().StageGlobalBuff().specialCraftingRecipes = {special, special};
  Stage().SetBaseLevel(2);
  EXPECT_TRUE(Offers("craft_pistol"));
  EXPECT_FALSE(Offers("craft_storm_staff"));
  EXPECT_EQ(std::ranges::count(Bench().availableRecipe(), special), 1);
  EXPECT_TRUE(std::ranges::is_sorted(Bench().availableRecipe(), {}, [](auto& recipe) { return recipe->sortingOrder; }));
}

TEST_F(ProductionTest, AHeroWalksToThePotAndCooks) {
  const Handle<Entity> pot = Registry().CookingFacility();
  ASSERT_TRUE(FacilityOf(pot).AddRecipeToQueue(Tables().cookingConfig["cook_berry_mash"], Camp()));
  const Ref<InteractWithFacilityCommandArgs> command = MakeRef<InteractWithFacilityCommandArgs>();
  command->commandType = UnitCommandType::InteractWithFacility;
  command->target = pot;
  ASSERT_TRUE(SpawnHero({-8, 0, -6})->commandReceiver->IssueCommand(command));
  ASSERT_TRUE(AdvanceUntil([&] { return FacilityOf(pot).progress() > 0.3f; }, 15));
  // No new command follows the resume, so the restored hero has to carry on cooking unprompted.
  SaveAndResume();
  ASSERT_TRUE(AdvanceUntil([] { return Stage().FoodProduced() > 0; }, 15));
  // The extra time would reveal a second helping; 10 is the yield of one.
  Advance(5);
  EXPECT_EQ(Stage().FoodProduced(), 10) << "cooked once";
  EXPECT_EQ(Stock("berries"), 0);
}

TEST_F(ProductionTest, TheBaseAndThenAFacilityAreUpgraded) {
  const std::string baseId = Registry().BaseStation()->id();
  // The bench cannot be upgraded yet; that opens once the base has reached level 2.
  EXPECT_FALSE(Bench().CanUpgrade());
  SurvivalProductionFacility& banner = FacilityOf(Registry().TransformationFacility());
  ASSERT_TRUE(banner.CanUpgrade());
  // No worker is assigned here, unlike for the bench below: the base's upgrade runs by itself.
  banner.AddRecipeToQueue(banner.GetUpgrade(), Camp());
  Advance(10);
  SaveAndResume();
  EXPECT_EQ(Registry().BaseStation()->entityState(), "BaseUpgrading");
  ASSERT_TRUE(Appears("base_station2", 17));
  // The upgraded base is a different row under the same id, so references by id still hold.
  EXPECT_EQ(First("base_station2")->id(), baseId);
  EXPECT_EQ(First("base_station2")->entityState(), "Idle");
  EXPECT_EQ(Stage().BaseLevel(), 2);
  EXPECT_EQ(Stock("wood"), 70);

  ASSERT_TRUE(Bench().CanUpgrade());
  Bench().AddRecipeToQueue(Bench().GetUpgrade(), Camp());
  Bench().AddWorker(NewWorker(), 1);
  ASSERT_TRUE(Appears("crafting_facility2", 15));
  EXPECT_TRUE(Registry().BaseStation()->SubEntities().Contains(First("crafting_facility2")));
  EXPECT_EQ(Registry().BaseStation()->SubEntities().count(), 4);
}

TEST_F(ProductionTest, AWreckIsRepairedAcrossAResume) {
  const Handle<Entity> wreck = SpawnEntity("dry_spring", {12, 0, 0}, 0);
  const std::string id = wreck->id();
  // The wreck's repair is queued like a recipe, and its price is taken from the stock: 8 stone,
  // leaving 92.
  FacilityOf(wreck).AddRecipeToQueue(FacilityOf(wreck).availableRecipe().front(), Camp());
  FacilityOf(wreck).AddWorker(NewWorker(), 1);
  Advance(4.2);
  const float progress = FacilityOf(wreck).progress();
  EXPECT_GT(progress, 0.3f);
  SaveAndResume();
  EXPECT_EQ(FacilityOf(FindEntity(id)).progress(), progress);
  EXPECT_EQ(FacilityOf(FindEntity(id)).productionQueue().count(), 1);

  int repairs = 0;
  Registry().EntityRepaired.Add(this, [&] { ++repairs; });
  // The test puts a worker on again after the resume, as the repair needs one to finish.
  FacilityOf(FindEntity(id)).AddWorker(Registry().Heroes()[0].As<Unit>()->survivalActor, 1);
  ASSERT_TRUE(Appears("healing_spring", 7));
  EXPECT_EQ(First("healing_spring")->id(), id);
  EXPECT_EQ(repairs, 1);
  EXPECT_EQ(Stock("stone"), 92);
}

TEST_F(ProductionTest, ASiteGrowsIntoItsBuildingAcrossAResume) {
  EntityFactory::Default()->CreateConstruction("build_stone_wall", {11, 0, 1});
  const std::string id = First("construction")->id();
  // A site starts with a tenth of the finished wall's 700 hit points.
  EXPECT_FLOAT_EQ(HpOf(FindEntity(id)), 70);
  Advance(3.5);
  const float hp = HpOf(FindEntity(id));
  // About 270 points in 3.5 seconds is some 77 a second, so the 360 still lacking take under five
  // seconds, within the wait below.
  EXPECT_NEAR(hp, 340, 3);
  SaveAndResume();
  EXPECT_EQ(HpOf(FindEntity(id)), hp);
  ASSERT_TRUE(Appears("stone_wall", 5.5));
  EXPECT_EQ(FindEntity(id), First("stone_wall"));
  EXPECT_EQ(HpOf(FindEntity(id)), 700);
}

TEST_F(ProductionTest, ASiteMayBeOverAtOnce) {
  Stage().DebugInstantConstruction = true;
  EntityFactory::Default()->CreateConstruction("build_palisade", {11, 0, 1});
  EntityFactory::Default()->CreateConstruction("no_such_building", {15, 0, 1});
  ExpectError("no_such_building");
  Advance(2);
  EXPECT_EQ(EntitiesOfRow("palisade").count(), 1);
  // Neither the finished site nor the unknown id may leave a construction behind.
  EXPECT_FALSE(First("construction"));
}

}  // namespace
}  // namespace tide
