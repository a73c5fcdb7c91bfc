#include "game/persistence/player_save_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {
namespace {

/// A hero of the shipped rows at work around the camp of a story stage.
class HeroWorkTest : public StageTest {
 protected:
  HeroWorkTest() : StageTest("Stage005") {
    auto& owned = PlayerSaveManager::Instance()->characterData();
    if (!owned.Contains("forager"))
      owned["forager"] = PlayerSaveManager::Instance()->CreateDummyCharacterSaveData("forager");
    heroId_ = SpawnEntity("forager", {6, 0, 8}, 0)->id();
    RunFrames(2);
  }

  Handle<Unit> hero() const { return FindEntity(heroId_).As<Unit>(); }
  SurvivalActorInventory& bag() const { return *hero()->survivalActor->inventory; }
  static SurvivalMainCamp& camp() { return *SurvivalMainCamp::Instance(); }

 private:
  std::string heroId_;
};

TEST_F(HeroWorkTest, AnErrandEndsWhereItsWorkIsDoneAndIsNotAskedForAgain) {
  const int woodBefore = camp().GetItemQuantity("wood");
  bag().AddItem("wood", 3);
  hero()->commandReceiver->IssueExchangeCommand(EntityManager::Instance()->MainCamp(), std::nullopt,
                                                bag().GetItemData(), {0, 0, -1});
  ASSERT_TRUE(AdvanceUntil([&] { return !hero()->currentCommand(); }, 20)) << "the errand outlived its work";
  EXPECT_EQ(camp().GetItemQuantity("wood"), woodBefore + 3);
  EXPECT_EQ(bag().GetItemQuantity("wood"), 0);

  // Nothing takes it back to the camp's store afterwards.
  EXPECT_FALSE(AdvanceUntil([&] { return hero()->entityState() == "ExchangeResource"; }, 2));
  EXPECT_FALSE(hero()->currentCommand());
}

}  // namespace
}  // namespace tide
