/*
 * Plays out the orders that tie a hero to its camp: trading items, walking home, working at a
 * facility, deploying, building, casting, refuelling a fire and moving the base itself. Commands
 * go in through a CommandReceiver, simulated time is advanced, and the results are read from the
 * world, the camp or the inventory. The fixture keeps ids instead of handles, because several
 * tests save and resume halfway and must then find their entities again.
 */
#include "game/combat/active_skill.h"
#include "game/data/combat/active_skill_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/fuel_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_data.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/world/registry/entity_manager.h"
#include "unit_test.h"

namespace tide {
namespace {

/// A hero some way from its base.
class CampCommandTest : public UnitTest {
 protected:
  // The ids below are initialised before this body runs, so both entities are already spawned when
  // the half second passes.
  CampCommandTest() { Advance(0.5); }

  // Found again by id on each call, so orders() and inventory() also reach the right hero after
  // SaveAndResume.
  Handle<Unit> hero() const { return FindUnit(heroId); }
  CommandReceiver& orders() const { return *hero()->commandReceiver; }
  SurvivalActorInventory& inventory() const { return *hero()->survivalActor->inventory; }
  static SurvivalMainCamp& camp() { return *SurvivalMainCamp::Instance(); }
  static EntityManager& entities() { return *EntityManager::Instance(); }

  std::string baseId = SpawnEntity("base_station1", {0, 0, 12}, 0)->id();
  std::string heroId = SpawnEntity("forager", {}, 0)->id();
};

TEST_F(CampCommandTest, AnExchangeHappensAtTheCampAndAnInstantOneFromAfar) {
  camp().AddItem("stone", 4);
  inventory().AddItem("wood", 3);
  // Half a second is too short for the 12 units to the camp, so the wood is still missing there
  // after the resume and arrives only when the command ends.
  orders().IssueExchangeCommand(entities().MainCamp(), std::nullopt, inventory().GetItemData(), {0, 0, -1});
  Advance(0.5);
  SaveAndResume();
  EXPECT_EQ(camp().GetItemQuantity("wood"), 0);
  ASSERT_TRUE(EndsCommand(hero()));
  EXPECT_EQ(camp().GetItemQuantity("wood"), 3);

  orders().IssueMoveCommand({});
  ASSERT_TRUE(EndsCommand(hero()));
  EXPECT_THAT(PlaceOf(hero()), IsNear({}, 0.2f));
  // The hero is back at its start, and no time passes before the check, so the four stones must
  // change hands within the call itself.
  orders().IssueMainCampInstantExchangeCommand(CommandReceiver::Items({camp().GetFirstItemWithConfigId("stone")}),
                                               std::nullopt);
  EXPECT_EQ(inventory().GetItemQuantity("stone"), 4);
}

TEST_F(CampCommandTest, ReturnToBaseWalksUpToItOrToTheWagon) {
  const auto home = [this] {
    const auto command = MakeRef<UnitInstantCommandArgs>();
    command->commandType = UnitCommandType::ReturnToBase;
    return orders().IssueCommand(command);
  };
  orders().IssueMoveCommand({-10, 0, 0});
  // Holding the reference keeps the move's finishReason readable after another command has
  // replaced it.
  const Ref<UnitCommandArgs> errand = hero()->currentCommand();
  ASSERT_TRUE(home());
  EXPECT_EQ(errand->finishReason, UnitCommandFinishReason::NewCommandIssued) << "The errand gives way to the walk";
  // ReturnToBase never becomes the current command; it is turned into an ordinary move.
  EXPECT_EQ(hero()->currentCommand()->commandType, UnitCommandType::Move);
  ASSERT_TRUE(EndsCommand(hero()));
  // The tolerance of 5 is wide because the hero stops next to the base, not at its centre.
  EXPECT_THAT(PlaceOf(hero()), IsNear({0, 0, 12}, 5));

  // A wagon on the island is where the squad goes, even beside a standing base.
  SpawnEntity("camp_car1", {-12, 0, -6}, 0);
  ASSERT_TRUE(home());
  ASSERT_TRUE(EndsCommand(hero()));
  EXPECT_THAT(PlaceOf(hero()), IsNear({-12, 0, -6}, 5));
}

TEST_F(CampCommandTest, AHeroWorksAtAFacilityUntilItsQueueIsEmpty) {
  const Handle<Entity> bench = entities().CraftingFacility();
  orders().IssueInteractWithFacilityCommand(bench);
  EXPECT_EQ(hero()->currentCommand()->commandType, UnitCommandType::Move) << "It is not the active unit";
  ASSERT_TRUE(EndsCommand(hero()));
  EXPECT_EQ(hero()->entityState(), "Idle");
  EXPECT_LT(Distance(PlaceOf(hero()), PlaceOf(bench)), 1) << "Beside it, on the nearest walkable ground";

  // The queue must hold a recipe before the hero is sent, as the work ends once the queue is
  // empty.
  for (const char* material : {"wood", "stone", "iron"}) camp().AddItem(material, 50);
  auto facility = bench->GetComponent<SurvivalProductionFacility>();
  ASSERT_TRUE(facility->AddRecipeToQueue(facility->availableRecipe().front(), &camp()));
  // Issuing the arguments directly starts the work itself, where IssueInteractWithFacilityCommand
  // above gave only a walk.
  const auto command = MakeRef<InteractWithFacilityCommandArgs>();
  command->commandType = UnitCommandType::InteractWithFacility;
  command->target = bench;
  ASSERT_TRUE(orders().IssueCommand(command));
  ASSERT_TRUE(Reaches(hero(), "InteractWithFacility"));
  SaveAndResume();

  // Fetched anew after the resume; the lambda below captures this variable by reference and so
  // sees the new facility.
  facility = entities().CraftingFacility()->GetComponent<SurvivalProductionFacility>();
  ASSERT_TRUE(AdvanceUntil([&] { return facility->workerList().count() == 1; }));
  ASSERT_TRUE(EndsCommand(hero(), 60));
  EXPECT_TRUE(facility->productionQueue().empty());
  EXPECT_TRUE(facility->workerList().empty());
}

TEST_F(CampCommandTest, ADeploymentOutlastsASave) {
  orders().IssueDeployCommand(GameConfigManager::Instance()->itemConfig["sentry_kit"]);
  ASSERT_TRUE(Reaches(hero(), "Deploy"));
  // A move ordered during the deployment must not cancel it, and the resume must neither lose nor
  // double the result: exactly one sentry stands at the end.
  orders().IssueMoveCommand({5, 0, 0});
  Advance(0.5);
  SaveAndResume();
  ASSERT_TRUE(EndsCommand(hero()));
  EXPECT_TRUE(Reaches(hero(), "Idle", 1));
  EXPECT_EQ(EntitiesOfRow("sentry").count(), 1);
}

TEST_F(CampCommandTest, ConstructLaysASiteAtThePointAndLeavesTheHeroFree) {
  orders().IssueConstructCommand("build_palisade", {8, 0, 0});
  ASSERT_TRUE(EndsCommand(hero()));
  const List<Handle<Entity>> sites = EntitiesOfRow("construction");
  ASSERT_EQ(sites.count(), 1);
  EXPECT_THAT(PlaceOf(sites.front()), IsNear({8, 0, 0}, 0.4f));
  Advance(0.5);
  // Walking back to the start shows that the hero is not held at the site it has just laid.
  orders().IssueMoveCommand({});
  ASSERT_TRUE(EndsCommand(hero()));
  EXPECT_THAT(PlaceOf(hero()), IsNear({}, 0.2f));
}

TEST_F(CampCommandTest, ACastEndsItsCommandAndStartsTheCooldown) {
  const Handle<ActiveSkill> skill = hero()->survivalActor->activeSkill;
  // Without a weapon here, the later comparison with activeWeapon() could pass on two empty
  // handles.
  ASSERT_TRUE(skill->activeSkillWeapon);
  skill->SetRemainingCooldown(0);
  const Handle<AttackerComponent> usualWeapon = hero()->activeWeapon();
  const Vec3 point{0, 0, -14};
  // With true as the last argument the call only answers whether the cast is possible: no command
  // starts, and the same cast is still accepted below.
  EXPECT_TRUE(orders().IssueCastSkillCommand(skill->data->config(), point, true));
  EXPECT_FALSE(hero()->currentCommand());

  ASSERT_TRUE(orders().IssueCastSkillCommand(skill->data->config(), point));
  ASSERT_TRUE(Reaches(hero(), "CastSkill"));
  EXPECT_EQ(hero()->activeWeapon(), skill->activeSkillWeapon);
  ASSERT_TRUE(EndsCommand(hero()));
  EXPECT_EQ(hero()->activeWeapon(), usualWeapon);
  // Refused now, because the finished cast has set the cooldown running.
  EXPECT_FALSE(orders().IssueCastSkillCommand(skill->data->config(), point));
}

TEST_F(CampCommandTest, ARefillTakesWhatTheFireNeedsOrWhatThereIs) {
  const Handle<Entity> fire = SpawnEntity("campfire", {8, 0, 0}, 0);
  const float fuelValue = GameConfigManager::Instance()->fuelConfig["wood"]->fuelValue;
  // The fire lacks 2.3 logs' worth, so the first refill burns three of the four logs and stops at
  // the maximum. The second finds one log and gives low + fuelValue; the third finds none and
  // changes nothing.
  const float low = fire->hitPoint()->maxValue() - 2.3f * fuelValue;
  camp().AddItem("wood", 4);
  for (const float expected : {fire->hitPoint()->maxValue(), low + fuelValue, low}) {
    fire->hitPoint()->SetValue(low);
    fire->commandReceiver->IssueCampfireRefillCommand(fire, "wood");
    EXPECT_FLOAT_EQ(HpOf(fire), expected);
  }
  EXPECT_EQ(camp().GetItemQuantity("wood"), 0);
}

TEST_F(CampCommandTest, TheBasePacksDrivesAndUnpacksExactlyOnThePoint) {
  ASSERT_TRUE(FindEntity(baseId)->commandReceiver->IssueTransformToCarCommand());
  // Packing replaces the base with a car entity, so the next order has to go to the car's own
  // receiver.
  ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(entities().MainCampCar()); }, 30));
  ASSERT_TRUE(entities().MainCampCar()->commandReceiver->IssueTransformToBaseCommand({14, 0, 16}));
  Advance(1);
  SaveAndResume();
  ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(entities().BaseStation()); }, 30));
  // The tolerance is far tighter than for a hero's walk, since the base has to stand on the chosen
  // point itself.
  EXPECT_THAT(PlaceOf(entities().BaseStation()), IsNear({14, 0, 16}, 0.02f));
  EXPECT_THAT(entities().BaseStation()->object()->forward(), IsNear(Vec3::back));
}

}  // namespace
}  // namespace tide
