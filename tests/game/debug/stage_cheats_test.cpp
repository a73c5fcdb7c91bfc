/*
 * Drives the stage cheats through their debug-menu entries or their own methods and reads the
 * outcome from the running stage. The survival cheats run in a camp with a hero and an inventory;
 * the enemy, entity and weapon cheats run on a stage with one player character; the trigger and
 * spiral tests use the plain stage fixture. Each test spawns its cheat component, directly or
 * through the fixture, sets the component's fields, and runs frames before it looks for buttons,
 * because the entries are registered during those frames.
 */
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/data/stages/stage_settings.h"
#include "game/data/survival/survival_item_config.h"
#include "game/debug/menu/inspector_button_helper.h"
#include "game/debug/registered_entries.h"
#include "game/debug/stage/enemy_test.h"
#include "game/debug/stage/spawn_test.h"
#include "game/debug/stage/stage_test_groups.h"
#include "game/debug/stage/survival_rts_test.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/triggers/params/stage_action_params.h"
#include "game/stage/triggers/trigger_config.h"
#include "game/survival/actor_test.h"
#include "game/units/commands/unit_command_args.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"

namespace tide {
namespace {

class SurvivalCheatsTest : public ActorTest {
 protected:
  // The resources and the item are filled in before the first frames run, so the component starts
  // up with them in place.
  SurvivalCheatsTest() {
    cheats = Spawn<SurvivalRTSTest>();
    cheats->res = {{"wood", 12}, {"", 5}, {"stone", 3}};
    cheats->item = {"axe"};
    RunFrames();
  }

  Handle<SurvivalRTSTest> cheats;
};

TEST_F(SurvivalCheatsTest, RegistersItsButtonsInOrderInItsOwnSubmenu) {
  // ElementsAre checks order as well as content, so a new button has to be added here at the place
  // where it is registered.
  EXPECT_THAT(Labels(), testing::ElementsAre("+Res", "-Res", "+Item", "+time", "Tick100", "Kill", "Kill\nSelected",
                                             "Heal", "juice", "ToggleFog", "invincible", "Pause", "Drop0", "Drop1",
                                             "InstantSkill", "PowerSave", "TestCollect", "BaseLevel++",
                                             "InstantConstruction", "PreloadEntity", "AliveParticle", "TestCrash"));
  EXPECT_EQ(OnGuiDebugManager::Instance()->OriginalGUIActions[0]->submenu, "Survival");
}

TEST_F(SurvivalCheatsTest, ResourcesComeAndGoAndAFullHeroSwapsItsFirstStack) {
  Press("+Res");
  EXPECT_EQ(camp().GetItemQuantity("wood"), 12);
  EXPECT_EQ(camp().GetItemQuantity("stone"), 3);
  Press("-Res");
  EXPECT_EQ(camp().GetItemQuantity("wood"), 0);

  // The hero is selected first, so that the item button has a hero to give to.
  SelectionManager::Instance()->SelectEntity(hero(), true, true);
  while (!inventory().IsInventoryFull("stone", 1)) inventory().AddItem("stone", 10);
  // The inventory is full by now, so an axe fits in only if a stack leaves. The first stack is
  // remembered by reference to show that it is the very one that goes, not merely some stone.
  const Ref<SurvivalItemData> first = inventory().GetItemData()[0];
  Press("+Item");
  EXPECT_FALSE(inventory().ContainsItem(first));
  EXPECT_EQ(inventory().GetItemQuantity("axe"), 1);
}

TEST_F(SurvivalCheatsTest, HealingRevivesTheFallenAndInvincibilityFlipsBack) {
  const Handle<Unit> second = SpawnEntity<Unit>("forager", {3, 0, 0}, 0);
  // The hero is hurt before being made invincible, so there is damage left to heal.
  Hit(hero(), 20);
  // The two units enter the invincibility check with opposite flags. One press must swap them and
  // a second swap them back, which a button that set the same value on both would fail.
  hero()->hitPoint()->Invincible = true;
  Hit(second, 10000);
  ASSERT_TRUE(second->isDead());

  Press("Heal");
  EXPECT_FALSE(second->isDead());
  EXPECT_EQ(second->hitPoint()->value(), second->hitPoint()->maxValue());
  EXPECT_EQ(hero()->hitPoint()->value(), hero()->hitPoint()->maxValue());

  Press("invincible");
  EXPECT_FALSE(hero()->hitPoint()->Invincible);
  EXPECT_TRUE(second->hitPoint()->Invincible);
  Press("invincible");
  EXPECT_TRUE(hero()->hitPoint()->Invincible);
  EXPECT_FALSE(second->hitPoint()->Invincible);
}

TEST_F(SurvivalCheatsTest, TimeFoodAndTheBaseJumpAsTold) {
  // The start is late enough for the step to cross into the next day: the day time comes out
  // smaller, 60 after 1380, and the day counter rises by one.
  clock().SetDayTime(1380);
  const int day = clock().Day();
  Press("+time");
  EXPECT_FLOAT_EQ(clock().DayTime(), 60);
  EXPECT_EQ(clock().Day(), day + 1);

  const float food = stage().Food();
  Press("juice");
  EXPECT_EQ(stage().Food(), food + 50);
  for (int i = 0; i < 2; ++i) Press("BaseLevel++");
  EXPECT_EQ(stage().BaseLevel(), 3);
  Press("Pause");
  EXPECT_TRUE(clock().GamePaused());
}

TEST_F(SurvivalCheatsTest, TheTestButtonsFindTheRowsTheyName) {
  Press("TestCollect");
  EXPECT_EQ(camp().GetItemQuantity("apple"), 100);
  Press("PreloadEntity");
  // Preloading leaves nothing else to compare here, so the check is that no error was logged.
  EXPECT_TRUE(errors().empty());
}

TEST_F(SurvivalCheatsTest, TheCrashButtonReallyThrows) { EXPECT_THROW(Press("TestCrash"), Error); }

/// A stage with one hero of the squad, who can fall and be revived.
class EnemyCheatsTest : public StageTest {
 protected:
  EnemyCheatsTest() {
    // The id is kept instead of a handle. hero() looks the unit up again at each call, so it
    // returns whatever object carries that id at the time.
    heroId_ =
        EntityFactory::Default()->CreatePlayerCharacter("forager", {}, false, false)->GetComponent<Entity>()->id();
    cheats = Spawn<EnemyTest>();
    // The spawn location is set before the frames run, so that it is there when the component
    // starts.
    cheats->enemySpawnLocations = {MapLocationManager::Instance()->GetLocation("Clearing")};
    RunFrames();
  }

  static int Wolves() { return EntitiesOfRow("wolf").count(); }
  Handle<Unit> hero() const { return FindEntity(heroId_).As<Unit>(); }
  // Gives the config id of the weapon in the hero's hand, or an empty string when there is none,
  // so a test can compare it without a null check.
  std::string held() const {
    const Ref<SurvivalWeaponData> weapon = hero()->survivalActor->equippedWeapon();
    return weapon ? weapon->itemConfigId : "";
  }

  Handle<EnemyTest> cheats;

 private:
  std::string heroId_;
};

TEST_F(EnemyCheatsTest, AWaveIsMultipliedUpwardsAndLeavesNoCorpses) {
  // Three wolves times 1.5 make 4.5, and the wave holds 5: the fraction is rounded up instead of
  // being cut off to 4.
  cheats->testEnemyQuantityMultiplier = 1.5f;
  cheats->SpawnWave({{"wolf", 3}});
  EXPECT_EQ(Wolves(), 5);
  EXPECT_EQ(EnemyTest::GetEnemyCount(), 5);
  EXPECT_FALSE(EntitiesOfRow("wolf")[0]->entityData->willGenerateCorpse);
  EnemyTest::ClearupEnemy();
  // The count is read after a second has passed, which leaves the cleared enemies time to
  // disappear.
  Advance(1);
  EXPECT_EQ(EnemyTest::GetEnemyCount(), 0);
}

TEST_F(EnemyCheatsTest, ACorpseDiesAsSoonAsItIsMade) { EXPECT_TRUE(SpawnEntity("corpse", {4, 0, 4})->isDead()); }

TEST_F(EnemyCheatsTest, WithoutWeaponSetsTheBalanceTestEndsAtOnce) {
  // There is a wave to fight but no weapon set to fight it with, so the run has no round to play.
  // It must still leave time scale and game over as they were.
  cheats->testEnemies = {{{"wolf", 1}}};
  Press("Balance\nTest");
  RunFrames(2);
  EXPECT_EQ(EnemyTest::GetEnemyCount(), 0);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_TRUE(CharacterControlManager::Instance()->willGameOver);
}

TEST_F(EnemyCheatsTest, TheBalanceTestPlaysEachWaveToItsEndAndScoresIt) {
  cheats->testEnemies = {{{"wolf", 1}}};
  cheats->testWeaponSets = {{{"PISTOL", "axe"}}};
  cheats->testCharLevels = {2};
  // Created before the press, because the balance test hides this object while it runs and shows
  // it again at the end.
  const Handle<SceneObject> stuffs = SceneObject::Create("Stuffs");
  Press("Balance\nTest");
  // Two frames let the run get under way, so the checks below see it in the middle of a fight.
  RunFrames(2);
  EXPECT_EQ(Time::scale(), 2);
  EXPECT_FALSE(stuffs->activeSelf());
  EXPECT_FALSE(CharacterControlManager::Instance()->willGameOver);
  EXPECT_EQ(held(), "axe");
  // Time runs at scale 2 during the fight and returns to 1 when it is over, so the scale is the
  // sign that the run has ended. The 120 bounds the wait should neither side win.
  ASSERT_TRUE(AdvanceUntil([] { return Time::scale() == 1; }, 120));
  EXPECT_TRUE(Logged("Wave 0 wolf(1)  VS Lv.2 Score: "));
  // One side is gone, whichever it was.
  EXPECT_NE(Logged("Alive:0"), Logged("Remain enemy count:0"));
  EXPECT_TRUE(Logged(" Lv.2 axe, "));
  EXPECT_TRUE(CharacterControlManager::Instance()->willGameOver);
  EXPECT_TRUE(stuffs->activeSelf()) << "The scenery comes back";
}

TEST_F(EnemyCheatsTest, RegistersItsButtonsAndAnOrderToAttackTheSpawnPoint) {
  EXPECT_THAT(Labels(), testing::ElementsAre("Attack\nMove", "Balance\nTest", "Stop\nTest", "creature01", "creature02",
                                             "creature03"))
      << "a button for each test creature, in the order of their ids";
  Press("Attack\nMove");
  EXPECT_EQ(hero()->currentCommand()->commandType, UnitCommandType::AttackMove);
}

using StageCheatsTest = EnemyCheatsTest;

TEST_F(StageCheatsTest, EntitiesAppearWhereTappedElseBesideTheSquadOnTheChosenSide) {
  const Handle<EntityTest> spawner = Spawn<EntityTest>();
  RunFrames();
  // Without a spawn point the spawner has to choose a place itself, which is what the rest of the
  // test looks at.
  ASSERT_FALSE(spawner->spawnLocation) << "The test stage has no spawn point for enemies";
  hero()->Teleport({5, 0, 5});
  RunFrames();
  spawner->SpawnRow("wolf");
  ASSERT_EQ(Wolves(), 1);
  // Nothing has been tapped yet, so the wolf belongs within 3 of the hero's new position.
  EXPECT_LT(Distance(EntitiesOfRow("wolf")[0]->object()->position(), hero()->object()->position()), 3);
  EXPECT_EQ(EntitiesOfRow("wolf")[0]->team(), 1);

  // Stands in for a tap on the ground. It lies far from the hero at (5, 0, 5), so the distance
  // check below can tell which of the two places was used.
  SelectionManager::Instance()->debug_last_pos = {-12, 0, -12};
  // A reference, not a copy: the label read after each press must be the button's own. The side
  // button is the last one in the list.
  auto& side = spawner->GetComponent<InspectorButtonHelper>()->buttonData.back();
  EXPECT_EQ(side.label.value(), "Enemy");
  side.buttonAction();
  EXPECT_EQ(side.label.value(), "Player");
  spawner->SpawnRow("wolf");
  // Two wolves exist now. The first is on team 1 and the one spawned after the switch is on team
  // 0, so the team picks out the new one.
  const Handle<Entity> second =
      EntitiesOfRow("wolf").Find([](const Handle<Entity>& wolf) { return wolf->team() == 0; });
  ASSERT_TRUE(second);
  EXPECT_LT(Distance(second->object()->position(), Vec3(-12, 0, -12)), 3);
  side.buttonAction();
  EXPECT_EQ(side.label.value(), "Enemy");
}

TEST_F(StageCheatsTest, AWeaponForAFullHeroTakesThePlaceOfItsFirstStack) {
  const Handle<WeaponTest> armoury = Spawn<WeaponTest>();
  RunFrames();
  EXPECT_TRUE(Labels().Contains("axe"));
  SurvivalActorInventory& inventory = *hero()->survivalActor->inventory;
  while (!inventory.IsInventoryFull("stone", 1)) inventory.AddItem("stone", 10);
  // As with a full hero elsewhere, the first stack is the one expected to make room for the
  // weapon.
  const Ref<SurvivalItemData> first = inventory.GetItemData()[0];
  // Has to be set before the weapon is given; the durability then reads as the largest float.
  armoury->infiniteDurability = true;
  armoury->GiveWeapon("axe");
  EXPECT_FALSE(inventory.ContainsItem(first));
  EXPECT_EQ(held(), "axe");
  EXPECT_EQ(hero()->survivalActor->equippedWeapon()->durability(), std::numeric_limits<float>::max());
}

TEST_F(StageCheatsTest, TheRowCheatsListEveryRowInAscendingId) {
  Spawn<EntityTest>();
  Spawn<WeaponTest>();
  Spawn<ItemTest>();
  RunFrames();
  // Collects the labels of one submenu in registration order, which is the order under test.
  const auto labelsOf = [](const std::string& submenu) {
    return OnGuiDebugManager::Instance()
        ->OriginalGUIActions.Where([&](const Ref<OnGUIData>& entry) { return entry->submenu == submenu; })
        .Select([](const Ref<OnGUIData>& entry) { return entry->label.value(); });
  };
  for (const auto& [submenu, rows] : {std::pair{"Entity", GameConfigManager::Instance()->entityConfig.GetIds()},
                                      std::pair{"Items", GameConfigManager::Instance()->itemConfig.GetIds()}}) {
    List<std::string> labels = labelsOf(submenu);
    // submenu is a const char* here, so one side is turned into a std::string to compare the text
    // and not two addresses.
    if (submenu == std::string("Entity")) {
      ASSERT_EQ(labels.back(), "All");
      // The closing "All" button stands for no row, so it is dropped before the labels are
      // compared with the ids.
      labels.pop_back();
    }
    List<std::string> ascending = rows;
    // The expected ids are sorted here, so the test does not depend on the order in which GetIds()
    // returns them.
    std::ranges::sort(ascending);
    EXPECT_EQ(labels, ascending) << submenu;
  }
  const List<std::string> weapons = labelsOf("Weapons");
  // The weapons are checked for order and for a minimum number, which keeps an empty or tiny list
  // from passing as sorted.
  EXPECT_GT(weapons.count(), 3);
  EXPECT_TRUE(std::ranges::is_sorted(weapons));
}

using TriggerCheatsTest = StageTest;

TEST_F(TriggerCheatsTest, TheTriggerChooserWrapsAndTheChosenTriggerRunsWhateverItsConditions) {
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  // The stage may come without settings, and the triggers assigned below need an object to live
  // in.
  if (!stage->stageSettings) stage->stageSettings = MakeRef<StageSettings>();
  const auto trigger = [](const std::string& desc, int food) {
    const auto config = MakeRef<TriggerConfig>();
    config->desc = desc;
    // A disabled trigger shows that the button runs its actions regardless. The two food amounts,
    // 11 and 42, tell which trigger ran.
    config->enabled = false;
    const auto params = MakeRef<SetFoodActionParams>();
    params->quantity = food;
    config->actions = {{.type = TriggerActionType::SetFood, .parameters = params}};
    return config;
  };
  stage->stageSettings->triggers = {trigger("first", 11), trigger("second", 42)};
  Spawn<TriggerTest>();
  RunFrames();
  // Held by reference because its label follows the chosen trigger, so a lookup by label would
  // miss it after a press.
  const Ref<OnGUIData> chooser = OnGuiDebugManager::Instance()->OriginalGUIActions[0];
  EXPECT_THAT(Labels(), testing::ElementsAre("first", "Run\nTrigger"));

  chooser->buttonAction();
  EXPECT_EQ(chooser->label.value(), "second");
  Press("Run\nTrigger");
  RunFrames();
  EXPECT_EQ(StageDataManager::Instance()->Food(), 42);
  // With two triggers the second press steps past the end of the list and comes back to the first.
  chooser->buttonAction();
  EXPECT_EQ(chooser->label.value(), "first");
}

using SpawnTestTest = StageTest;

TEST_F(SpawnTestTest, TheSpiralWalksLayersOfSixThenFourteenAndTheStackDropsFifty) {
  const Handle<SpawnTest> test = Spawn<SpawnTest>();
  RunFrames();
  const auto& buttons = test->GetComponent<InspectorButtonHelper>()->buttonData;
  ASSERT_EQ(buttons.count(), 2);
  const auto indicators = [] { return EntitiesOfRow("maplocation_indicator").count(); };

  buttons[0].buttonAction();
  // One indicator is placed at once and another each half second, so the sixth comes at 2.5 and
  // the seventh at 3. Looking at 2.75 keeps the check a quarter second away from either.
  Advance(6 * 0.5 - 0.25);
  EXPECT_EQ(indicators(), 6);
  const List<Handle<Entity>> placed = EntitiesOfRow("maplocation_indicator");
  EXPECT_GT(placed[0]->object()->position().x, 0);
  EXPECT_FLOAT_EQ(placed[0]->object()->position().z, 0);
  // Seven more seconds lead to 9.75, by when the fourteen of the second layer have been added: 6 +
  // 14 = 20.
  Advance(14 * 0.5);
  EXPECT_EQ(indicators(), 20);
  // The spiral would go on adding indicators during the next wait. Stopped at 20, it leaves the
  // stack's fifty to bring the total to 70.
  test->StopAllRoutines();

  buttons[1].buttonAction();
  Advance(60);
  EXPECT_EQ(indicators(), 70);
}

}  // namespace
}  // namespace tide
