/*
 * Follows a collect command through its whole course: fetching a tool, working the resource,
 * unloading at the camp and giving the hands back their former weapon. StartGathering spawns a
 * resource near the hero and orders the work, and the tests then advance time until the stock or
 * the held item changes. The last two tests call an exchange and a thief's attack directly.
 */
#include "actor_test.h"
#include "game/combat/attacker_component.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"
#include "game/survival/resources/survival_resource.h"
#include "game/units/commands/command_receiver.h"

namespace tide {
namespace {

class GatheringTest : public ActorTest {
 protected:
  GatheringTest() { SpawnEntity("base_station1", {0, 0, -8}, 0); }

  // No time passes in here, so a caller can still change the quantity of the returned resource
  // before the work starts.
  Handle<SurvivalResource> StartGathering(const std::string& rowId) {
    const Handle<SurvivalResource> resource = SpawnEntity<SurvivalResource>(rowId, {0, 0, 4});
    hero()->commandReceiver->IssueCollectCommand(resource);
    return resource;
  }
  bool AdvanceUntilCarrying(const std::string& itemId, float units) {
    return AdvanceUntil([&] { return inventory().GetItemQuantity(itemId) >= units; }, 60);
  }
};

TEST_F(GatheringTest, AHeroFetchesAToolWearsItOutAndCarriesTheWoodHome) {
  const Ref<SurvivalWeaponData> axe = SurvivalItemManager::Instance()->CreateItem<SurvivalWeaponData>("axe");
  axe->SetDurability(8);
  camp().AddItem(axe);
  // The id is kept instead of the handle because the tree has to be found again after the resume.
  const std::string treeId = StartGathering("test_timber")->id();
  ASSERT_TRUE(AdvanceUntilCarrying("wood", 3));
  EXPECT_EQ(held(), "axe");
  EXPECT_TRUE(camp().isEmpty());

  SaveAndResume();
  // Each unit of wood costs the axe one point, so 8 points yield 8 wood before it breaks. The
  // tree's 20 units drop to 12, and the wood gathered before the resume counts too.
  ASSERT_TRUE(AdvanceUntil([&] { return inventory().GetItemQuantity("axe") == 0; }, 30));
  EXPECT_TRUE(AdvanceUntil([&] { return camp().GetItemQuantity("wood") == 8; }, 30));
  EXPECT_TRUE(inventory().isEmpty());
  EXPECT_EQ(FindEntity(treeId).As<SurvivalResource>()->quantity(), 12);
  EXPECT_EQ(stage().GetResourceGatheredCount("wood"), 8);
}

TEST_F(GatheringTest, AFullHeroUnloadsAndGoesBackForTheRest) {
  Give("axe");
  // The roasts take up slots, so the tree's 20 wood do not fit into one load and the hero has to
  // return.
  inventory().AddItem("roast", 4);
  StartGathering("test_timber");
  EXPECT_TRUE(AdvanceUntil([&] { return camp().GetItemQuantity("wood") == 20; }, 90));
  EXPECT_FALSE(inventory().ContainsAnyResource());
}

TEST_F(GatheringTest, TheWeaponComesBackUnwornAfterTheWork) {
  const Ref<SurvivalWeaponData> sword = Give("sword");
  const float durability = sword->durability();
  actor().UseItem(sword);
  const Ref<SurvivalWeaponData> axe = Give("axe");
  const Handle<SurvivalResource> tree = StartGathering("test_timber");
  tree->SetQuantity(2);
  ASSERT_TRUE(AdvanceUntilCarrying("wood", 2));
  EXPECT_TRUE(AdvanceUntil([&] { return held() == "sword"; }));
  EXPECT_EQ(sword->durability(), durability);
  // Two units of wood cost the axe 2 of its 40 points, while the sword, out of the hands during
  // the work, loses none.
  EXPECT_EQ(axe->durability(), 38);
}

TEST_F(GatheringTest, AResumeInTheMiddleOfTheWorkStillGivesTheWeaponBack) {
  actor().UseItem(Give("sword"));
  Give("axe");
  StartGathering("test_timber")->SetQuantity(3);
  ASSERT_TRUE(AdvanceUntilCarrying("wood", 1));
  ASSERT_EQ(held(), "axe");

  SaveAndResume();
  EXPECT_EQ(held(), "axe");
  EXPECT_TRUE(AdvanceUntil([&] { return held() == "sword"; }, 30));
  // The last load may be carried or already stored, so only the sum is certain; it shows that the
  // resume neither lost nor doubled any wood.
  EXPECT_EQ(inventory().GetItemQuantity("wood") + camp().GetItemQuantity("wood"), 3);
}

TEST_F(GatheringTest, BareHandedWorkCanSendItsYieldStraightToTheCamp) {
  actor().UseItem(Give("sword"));
  const Handle<SurvivalResource> bush = StartGathering("test_thicket");
  ASSERT_TRUE(AdvanceUntil([&] { return camp().GetItemQuantity("berries") == 2; }));
  // The sword is put aside even though this work needs no tool. The move order below must both
  // return it and release the bush, or the bush would stay occupied.
  EXPECT_EQ(held(), "");
  EXPECT_EQ(bush->occupant, hero()->object());

  hero()->commandReceiver->IssueMoveCommand({9, 0, 0});
  Advance(0.5);
  EXPECT_EQ(held(), "sword");
  EXPECT_FALSE(bush->occupant);
  EXPECT_FALSE(inventory().ContainsAnyResource());
}

TEST_F(GatheringTest, PuttingTheToolAwayEndsTheCommand) {
  const Ref<SurvivalWeaponData> axe = Give("axe");
  StartGathering("test_timber");
  ASSERT_TRUE(AdvanceUntilCarrying("wood", 1));
  // The command is held here because its finishReason is read after the hero has dropped it.
  const Ref<UnitCommandArgs> command = hero()->currentCommand();
  actor().UseItem(axe);
  Advance(2);
  EXPECT_EQ(command->finishReason, UnitCommandFinishReason::CollectToolUnequipped);
  EXPECT_EQ(inventory().GetItemQuantity("wood"), 1);
}

TEST_F(GatheringTest, AnExchangeSkipsWhatIsGoneAndEquipsTheLastThingTaken) {
  inventory().AddItem("stone", 4);
  camp().AddItemCollection({{"sword", 1}, {"axe", 1}});
  SurvivalItemStorage::Items wanted = camp().GetItemData();
  wanted.Add(nullptr);
  // The null entries on both sides are skipped. Sword and axe are taken in turn, so the axe ends
  // up in the hand although a null follows it.
  actor().ExchangeResourceRoutine(&camp(), {nullptr, inventory().GetItemData()[0]}, wanted);
  EXPECT_EQ(held(), "axe");
  EXPECT_EQ(inventory().GetItemData().count(), 2);
  EXPECT_THAT(StackSizes(camp()), testing::ElementsAre(4));
}

TEST_F(GatheringTest, AThiefTakesFromTheCampAndHurtsNothing) {
  camp().AddItem("wood", 14);
  const Handle<AttackerComponent> paw =
      SpawnEntity<Unit>("test_walker", {20, 0, 0})
          ->AddWeapon(GameConfigManager::Instance()->weaponConfig["test_paw"], true, true);
  const Handle<Entity> store = EntitiesOfRow("main_camp").front();
  EXPECT_FALSE(paw->CanTargetEntity(hero()));
  ASSERT_TRUE(paw->CanTargetEntity(store));
  EXPECT_FALSE(paw->DealDamage(store).success);
  // A hit takes up to 10 units: 14 wood become 4, the second hit takes those 4, and the third
  // finds an empty camp and changes nothing.
  EXPECT_EQ(camp().GetItemQuantity("wood"), 4);
  paw->DealDamage(store);
  paw->DealDamage(store);
  EXPECT_TRUE(camp().isEmpty());
}

}  // namespace
}  // namespace tide
