/*
 * Takes resources apart and checks what remains: layers and yields, regrowth, workers that gather,
 * loot, and corpses that hold items or decay. Resources and walls are remembered by id and looked
 * up again at each use, since the tests resume the stage midway and the entities must be found
 * afresh. Amounts are chosen so that a lost or restarted count would show in the next assertion.
 */
#include "camp_test.h"
#include "game/core/timing/timer.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/facilities/resource_collector.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/resources/survival_corpse.h"
#include "game/survival/resources/survival_resource.h"
#include "game/world/registry/entity_factory.h"

namespace tide {
namespace {

class ResourceTest : public CampTest {
 protected:
  static Handle<SurvivalResource> FindResource(const std::string& id) { return FindEntity(id).As<SurvivalResource>(); }
  // Reads each layer's own active flag, whatever the state of its parents.
  static int LayersShown(const SurvivalResource& resource) {
    return resource.resourceLayers.CountIf([](Handle<SceneObject> layer) { return layer->activeSelf(); });
  }
};

class RegrowthTest : public CampTest {
 protected:
  RegrowthTest() : CampTest("regrowing_stage") {}
};

TEST_F(ResourceTest, ARockShrinksAndGoes) {
  const std::string id = SpawnEntity("rock")->id();
  // The rock holds 18 and shows one layer for every 6 or part of 6 left. 12 left shows three, 11
  // and 6 left show two, and 5 left shows one.
  const std::pair<int, int> layersAfterTaking[] = {{6, 3}, {1, 2}, {5, 2}, {1, 1}};
  for (const auto& [amount, layers] : layersAfterTaking) {
    EXPECT_EQ(FindResource(id)->OnCollect(amount), amount);
    EXPECT_EQ(LayersShown(*FindResource(id)), layers);
  }
  SaveAndResume();
  // Asking for more than is left returns the remainder, here 18 - 13 = 5, and the emptied rock is
  // removed.
  EXPECT_EQ(FindResource(id)->OnCollect(99), 5);
  EXPECT_FALSE(FindEntity(id));
}

TEST_F(ResourceTest, FlotsamYieldsByItsShares) {
  const Handle<SurvivalResource> heap = SpawnEntity<SurvivalResource>("scrap_heap");
  Map<std::string, int> drawn;
  for (int i = 0; i < 1000; ++i) ++drawn[heap->GetCollectableItemId()];
  // Over 1000 draws the count for an even chance strays by about 16 as a standard deviation, so a
  // margin of 60 is wide enough not to fail by luck.
  EXPECT_NEAR(drawn["wood"], 500, 60);
  EXPECT_NEAR(drawn["iron"], 250, 60);
}

TEST_F(RegrowthTest, AResourceGrowsBackAcrossAResumeOnceItsSpotIsFree) {
  const std::string tree = SpawnEntity("quick_tree")->id(), rock = SpawnEntity("quick_rock", {8, 0, 0})->id();
  const auto find = [](const std::string& id) { return FindEntity(id).As<SurvivalResource>(); };
  for (const std::string& id : {tree, rock}) find(id)->OnCollect(99);
  EXPECT_TRUE(find(tree)->remainLayer->activeInHierarchy());
  // The wall occupies the rock's spot, which must hold back its regrowth while the tree's goes on.
  const std::string wall = SpawnEntity("palisade", {8, 0, 0})->id();
  Advance(3);
  SaveAndResume();
  EXPECT_EQ(find(tree)->quantity(), 0);
  // 3 seconds before the resume and 1.2 after it complete the regrowth, so the time already waited
  // has to be saved.
  Advance(1.2);
  EXPECT_EQ(find(tree)->quantity(), 12);
  EXPECT_TRUE(find(tree)->resourceLayers[0]->activeInHierarchy());
  // Unlike a plain rock, this one stays findable while dead, or it could not grow back.
  EXPECT_TRUE(find(rock)->isDead());

  FindEntity(wall)->KillIt();
  Advance(4.2);
  EXPECT_FALSE(find(rock)->isDead());
  EXPECT_EQ(find(rock)->OnCollect(99), 18);
  Advance(4.2);
  EXPECT_EQ(find(rock)->quantity(), 18);
}

TEST_F(ResourceTest, ACollectorKeepsWorkersWhileThereIsWork) {
  SpawnEntity("quarry", {}, 0);
  SpawnEntity("rock", {-4, 0, 0});
  SpawnEntity("iron_lode", {0, 0, 6});
  Advance(1);
  // Neither the rock nor the iron lode counts as work for the quarry; workers come once there is
  // granite.
  EXPECT_FALSE(First("pebbling"));

  const std::string granite = SpawnEntity("granite", {6, 0, 0})->id();
  ASSERT_TRUE(AdvanceUntil([] { return Stock("stone") > 0; }, 30));
  EXPECT_TRUE(First("quarry")->GetComponent<ResourceCollector>()->isEmpty());
  SaveAndResume();
  const float stock = Stock("stone");
  EXPECT_TRUE(AdvanceUntil([&] { return Stock("stone") > stock + 3; }, 40));
  // A resume must neither lose a worker nor add one.
  EXPECT_EQ(EntitiesOfRow("pebbling").count(), 2);

  FindResource(granite)->Deplete();
  Advance(6);
  EXPECT_FALSE(First("pebbling"));
}

TEST_F(ResourceTest, AnEmptiedCrateGoes) {
  const auto crate = EntityFactory::Default()->CreatePowerupBox(Map<std::string, int>{{"wood", 2}}, {});
  // A negative amount takes items out; emptying the store removes the crate itself.
  crate->GetComponent<SurvivalItemStorage>()->AddItem("wood", -2);
  EXPECT_FALSE(First("powerup_box"));
}

TEST_F(ResourceTest, OnlyThePlayersKillsDropLoot) {
  // The third argument is the attacker: a boar killed by a boar leaves the stock untouched.
  Hit(SpawnEntity("boar", {10, 0, 0}), 999, SpawnEntity("boar", {20, 0, 0}));
  EXPECT_EQ(Stock("meat"), 0);
  Hit(SpawnEntity("boar", {10, 0, 10}), 999, SpawnHero({}));
  EXPECT_EQ(Stock("meat"), 3);
}

TEST_F(ResourceTest, AHerosCorpseKeepsWhatIsLeftInIt) {
  const Handle<Unit> hero = SpawnHero({});
  // A stage whose whole squad is down is not saved.
  SpawnHero({10, 0, 0});
  hero->survivalActor->inventory->AddItemCollection({{"wood", 3}, {"stone", 2}});
  hero->KillIt();
  ASSERT_TRUE(Appears("player_corpse", 3));
  const auto remains = [] { return First("player_corpse")->GetComponent<SurvivalPlayerCorpse>()->itemStorage(); };
  // Taken out before the save, so a corpse refilled from the hero's first inventory would fail
  // below.
  remains()->RemoveItem(remains()->GetFirstItemWithConfigId("stone"));
  SaveAndResume();
  EXPECT_EQ(remains()->GetItemQuantity("wood"), 3);
  EXPECT_EQ(remains()->GetItemQuantity("stone"), 0);
}

TEST_F(ResourceTest, ARestoredCarcassDecaysAFullTimeAgain) {
  SpawnEntity("corpse");
  const float decayTime = First("corpse")->GetComponent<SurvivalEnemyCorpse>()->decayTimer->Interval;
  Advance(5);
  SaveAndResume();
  // Had the 5 seconds before the save counted, the carcass would have been gone for 4 seconds by
  // now.
  Advance(decayTime - 1);
  EXPECT_TRUE(First("corpse"));
  Advance(2);
  EXPECT_FALSE(First("corpse"));
}

}  // namespace
}  // namespace tide
