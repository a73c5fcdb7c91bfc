#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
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

// Work broken into half-way ends its command as often as a command was given for it: once when it is saved and
// resumed, once more when a stun gives the command again or a new order of the same kind replaces it.
TEST_F(HeroWorkTest, WorkBrokenIntoHalfWayEndsEachOfItsCommandsOnce) {
  const struct {
    std::string mishap;
    int commandsEnded;
  } cases[] = {{"", 1}, {"load", 1}, {"stun", 2}, {"new order", 2}};
  for (const auto& [mishap, commandsEnded] : cases) {
    SCOPED_TRACE(mishap);
    hero()->commandReceiver->IssuePlayAnimCommand("craft", false);
    ASSERT_TRUE(AdvanceUntil([&] { return hero()->entityState() == "PlayAnim"; }, 5));
    RunFrames(3);
    ASSERT_EQ(hero()->entityState(), "PlayAnim") << "the clip takes a while";
    if (mishap == "load") SaveAndResume();
    int ended = 0;
    Object counter;
    hero()->commandReceiver->CommandFinished.Add(&counter, [&ended] { ++ended; });
    if (mishap == "stun") {
      hero()->effectHandler()->AddStatus(MakeRef<StatusEffect>("stun", hero()));
      RunFrames(1);
      EXPECT_EQ(hero()->entityState(), "Stun");
    }
    if (mishap == "new order") {
      hero()->commandReceiver->IssuePlayAnimCommand("craft", false);
      RunFrames(3);
      EXPECT_TRUE(hero()->currentCommand()) << "the new order outlasts the old work";
    }
    ASSERT_TRUE(hero()->currentCommand());

    ASSERT_TRUE(AdvanceUntil([&] { return !hero()->currentCommand(); }, 20)) << "the work ends its command";
    Advance(3);
    EXPECT_EQ(ended, commandsEnded);
    EXPECT_FALSE(hero()->currentCommand());
    EXPECT_NE(hero()->entityState(), "PlayAnim") << "and is not taken up again";
  }
}

}  // namespace
}  // namespace tide
