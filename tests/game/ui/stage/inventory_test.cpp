/*
 * Drives the stage's camp, bag, production and filter popups by simulated taps and direct calls,
 * then checks both what they show and what they change in the storages and queues. The fixture is
 * built on one stage; a test lands the heroes it needs, stocks the camp and opens a popup through
 * the in-game menu control. Taps name a path in the popup's object tree, while answers are read
 * from screen text, from cells or from the storage behind them. The camp, the clock and the
 * managers are reached as singletons, so order matters: stock and selection are set before a popup
 * opens, or the list is refreshed afterwards. Opening and closing are followed by settled frames
 * before the next check.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/facilities/survival_transformation_facility.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/survival/resources/survival_resource.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/controls/toggle_groups.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/menus/characters/char_attribute.h"
#include "game/ui/stage/building/upgrade_facility_info_view.h"
#include "game/ui/stage/entities/resource_mat_cell_container.h"
#include "game/ui/stage/filter/filter_popup.h"
#include "game/ui/stage/game_info_panel.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/ui/stage/inventory/char_inventory_popup.h"
#include "game/ui/stage/inventory/inventory_cell_container.h"
#include "game/ui/stage/inventory/main_camp_popup.h"
#include "game/ui/stage/production/cooking_popup.h"
#include "game/ui/stage/production/crafting_popup.h"
#include "game/ui/stage/production/production_lists.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/screen_test.h"
#include "support/stage_test.h"
#include "support/touch.h"

namespace tide {
namespace {

// The instance is looked up on each call instead of being kept, so no reference is carried from
// one test's stage into the next.
PopupManager& popups() { return *PopupManager::Instance(); }
Handle<SurvivalMainCamp> Camp() { return SurvivalMainCamp::Instance(); }

// Turns a filter type into its place in a bit mask: an enum value of 2 gives 1 << 2 = 4, so
// several types can share one int. The mask fields of FilterData are compared against this form.
int Bit(ItemTypeFilterEnum type) { return 1 << static_cast<int>(type); }

/// A camp with its workshop and kitchen and the whole stage interface; the heroes are those the test lands.
class InventoryTest : public StageTest, public ScreenDriver {
 protected:
  // StageTest stands first in the base list and is therefore fully built before ScreenDriver
  // receives its reference into this same object. Swapping the two bases would hand ScreenDriver a
  // part that is not yet constructed.
  InventoryTest() : StageTest("squad_stage"), ScreenDriver(static_cast<TestRun&>(*this)) {
    // Set before the first frames run, so that the stage settles with the tutorial already behind
    // it.
    SetTutorialPassed(true);
    Settle();
  }

  // Settles before returning, so the caller gets a hero whose first frames have run. Tests that
  // land two heroes give them different x values, such as -3 and 3, to keep them off the same
  // spot.
  Handle<Unit> Land(const char* id, float x = 0) {
    const Handle<Unit> hero = SpawnEntity<Unit>(id, {x, 0, 0}, 0);
    Settle();
    return hero;
  }
  // Needs a hero with a survival actor, since the pointer is followed without a check.
  static Handle<SurvivalActorInventory> Backpack(const Handle<Unit>& hero) { return hero->survivalActor->inventory; }
  // Asks by config id and not by stack id, so it answers for the sum of that item in the storage,
  // whichever stack it lies in.
  static bool Holds(const Handle<SurvivalItemStorage>& storage, const std::string& itemId) {
    return storage->GetItemQuantity(itemId) > 0;
  }

  // The facility decides which popup appears; T only says which kind to look for among the active
  // ones. If another kind opened, or none, the handle comes back empty, which is why callers
  // assert it before use.
  template <class T>
  Handle<T> Open(Handle<Entity> facility) {
    // The second argument is false for the ordinary view. The workshop's upgrade test makes the
    // same call with true to land on the upgrade side.
    InGameMenuControl::Instance()->ShowFacilityPopup(facility, false, true);
    Settle();
    return popups().FindActivePopup<T>();
  }
  Handle<MainCampPopup> OpenCamp() { return Open<MainCampPopup>(EntityManager::Instance()->MainCamp()); }
  Handle<CraftingPopup> OpenWorkshop() { return Open<CraftingPopup>(EntityManager::Instance()->CraftingFacility()); }
  Handle<CookingPopup> OpenKitchen() { return Open<CookingPopup>(EntityManager::Instance()->CookingFacility()); }
};

TEST_F(InventoryTest, ATapMovesAStackEachWayAndTheHerosMaterialsGoAlong) {
  const Handle<Unit> hero = Land("forager");
  Camp()->AddItem("axe", 1);
  Backpack(hero)->AddItem("wood", 3);
  const Handle<MainCampPopup> camp = OpenCamp();
  ASSERT_TRUE(camp);
  // Nothing here selects the forager, yet the popup has taken the hero as its unit.
  EXPECT_EQ(camp->currentUnit, hero);

  // The axe is taken up on arrival, in place of the hero's own weapon: that is asked first.
  TapOn("Camp/Grid/Viewport/Content/axe");
  EXPECT_TRUE(
      Shows("Pia holds one thing at a time: with the Axe in hand, Pia fights with the Axe instead of their "
            "own weapon."));
  TapText("Keep it");
  // Refusing must leave both storages as they were, so each side is checked. The second tap then
  // starts again from the same state and takes the other answer.
  EXPECT_TRUE(Holds(Camp(), "axe"));
  EXPECT_FALSE(Holds(Backpack(hero), "axe"));
  TapOn("Camp/Grid/Viewport/Content/axe");
  TapText("Take it");
  EXPECT_TRUE(Holds(Backpack(hero), "axe"));
  EXPECT_FALSE(Holds(Camp(), "axe"));
  // The hero's new stacks are never seen away, so the hero's side marks none of them.
  ASSERT_TRUE(Backpack(hero)->IsNewItem(Backpack(hero)->GetFirstItemWithConfigId("axe")->id));
  EXPECT_FALSE(FindOnScreen("Hero/Grid/Viewport/Content/axe/Content/New"));
  EXPECT_FALSE(camp->inventory->HasItemForTransfer()) << "a finished move leaves no mark";

  // The way back asks nothing: this single tap puts the axe in the camp with no answer given.
  TapOn("Hero/Grid/Viewport/Content/axe");
  EXPECT_TRUE(Holds(Camp(), "axe"));
  EXPECT_FALSE(Holds(Backpack(hero), "axe"));
  // The camp began this test without wood of its own from these steps, and the hero's 3 were never
  // tapped. They arrive as a side effect of moving the axe, so the total reads 0 + 3 = 3.
  EXPECT_FLOAT_EQ(Camp()->GetItemQuantity("wood"), 3) << "every move empties the hero's materials";
}

TEST_F(InventoryTest, TheHerosSideHasACellForEachSlotOfTheBagHoweverFullItIs) {
  const Handle<Unit> hero = Land("forager");
  // Counts active cells alone, because the container can also hold children that are switched off
  // and would inflate the number.
  const auto cellsShown = [](const Handle<MainCampPopup>& camp) {
    return camp->playerCharInventoryCellContainer->containerTransform->children()
        .Where([](const Handle<SceneObject>& cell) { return cell->activeSelf(); })
        .count();
  };
  Handle<MainCampPopup> camp = OpenCamp();
  ASSERT_TRUE(camp);
  const int slots = Backpack(hero)->InventorySize;
  ASSERT_GT(slots, 0);
  EXPECT_EQ(cellsShown(camp), slots) << "an empty bag";
  // Added while the popup is open: one slot turns from empty to filled, and the count of cells
  // must not grow with it.
  Backpack(hero)->AddItem("wood", 3);
  Settle();
  EXPECT_EQ(cellsShown(camp), slots) << "a bag with one stack";
  PressBack();

  // The size changes between two openings, so the second count shows that the popup reads the
  // bag's size anew each time it opens and does not keep the first one.
  Backpack(hero)->InventorySize = slots + 2;
  camp = OpenCamp();
  ASSERT_TRUE(camp);
  EXPECT_EQ(cellsShown(camp), slots + 2) << "a bag grown by two slots";
}

TEST_F(InventoryTest, TheCampFollowsTheSelectionAndClosesWhenTheLastHeroIsLetGo) {
  const Handle<Unit> first = Land("forager", -3);
  const Handle<Unit> second = Land("cook", 3);
  CharacterControlManager& heroes = *CharacterControlManager::Instance();
  // Comes before the camp is opened, so that the popup starts with both heroes to choose from.
  heroes.SelectAllCharacter();
  Settle();
  const Handle<MainCampPopup> camp = OpenCamp();
  ASSERT_TRUE(camp);
  // Which of the two is shown first is not assumed. The other one is worked out from it, so the
  // steps below hold for either order.
  const Handle<Unit> shown = camp->currentUnit;
  const Handle<Unit> other = shown == first ? second : first;
  // The next three checks run with no frame in between, so the popup must follow the selection
  // within this very call. Unit, storage and arrow have to change together, or taps would move
  // items of a hero no longer shown.
  heroes.DeselectCharacter(shown);
  EXPECT_EQ(camp->currentUnit, other) << "the first hero still selected takes the place of the one let go";
  EXPECT_EQ(camp->characterStorage, Backpack(other));
  EXPECT_FALSE(camp->nextBtn->object()->activeSelf());
  // With nobody left selected the popup closes itself, and unlike the change of hero this is
  // checked only after the frames have settled.
  heroes.DeselectCharacter(other);
  Settle();
  EXPECT_FALSE(popups().FindActivePopup<MainCampPopup>());
}

TEST_F(InventoryTest, WithoutAHeroTheCampShowsOnlyItsStorageAndGivesBackItsPause) {
  // The clock keeps a count of interface pauses and not a plain flag, so each popup that takes one
  // must give back exactly one. A leftover of 1 would keep the game paused after the popup is
  // gone.
  const auto pauses = [] { return SurvivalTimeManager::Instance()->UIGamePauseCount(); };
  Camp()->AddItem("axe", 1);
  const Handle<MainCampPopup> camp = OpenCamp();
  ASSERT_TRUE(camp);
  EXPECT_FALSE(camp->charInfoGO->activeSelf());
  // With no hero there is no bag to receive the axe, so the tap must leave it where it is.
  TapOn("Camp/Grid/Viewport/Content/axe");
  EXPECT_TRUE(Holds(Camp(), "axe"));
  EXPECT_EQ(pauses(), 1);
  PressBack();
  EXPECT_EQ(pauses(), 0);
  // The workshop is left by its close button where the camp was left by the back key, so both ways
  // out are held to a balanced count.
  OpenWorkshop();
  TapOn("CloseButton");
  EXPECT_EQ(pauses(), 0);
}

TEST_F(InventoryTest, StacksThatHeroesAreOnTheirWayToFetchAreMarkedInTheCamp) {
  // The heroes land 20 to either side, so that they are still on their way when the states are
  // read a few frames later.
  const Handle<Unit> first = Land("forager", -20);
  const Handle<Unit> second = Land("cook", 20);
  Camp()->AddItem("axe", 1);
  Camp()->AddItem("club", 1);
  Camp()->AddItem("spear", 1);
  const Handle<Entity> base = EntityManager::Instance()->MainCamp();
  for (const auto& [hero, item] : {std::pair{first, "axe"}, {second, "club"}}) {
    // The first list holds the camp's stacks to be fetched. The second, the other half of the
    // exchange, is empty because neither hero has anything to hand over.
    hero->commandReceiver->IssueExchangeCommand(
        base, List<Ref<SurvivalItemData>>{Camp()->GetFirstItemWithConfigId(item)}, List<Ref<SurvivalItemData>>{});
  }
  // Lets the commands be taken up before the popup opens and reads them.
  RunFrames(2);
  const Handle<MainCampPopup> camp = OpenCamp();
  InventoryCellContainer& list = *camp->inventory;
  // States are asked by position in the list's own data, so the stack is first turned into its
  // index there. No stack is tapped or flipped in this popup, so the marks below can come only
  // from the heroes' commands.
  const auto state = [&](const char* id) {
    return list.GetItemState(list.ItemData()->IndexOf(Camp()->GetFirstItemWithConfigId(id)));
  };
  EXPECT_EQ(state("axe"), InventoryItemIconState::ToBeTransfer);
  EXPECT_EQ(state("club"), InventoryItemIconState::ToBeTransfer);
  // The spear was asked for by nobody and shows that the mark belongs to single stacks and not to
  // the whole list.
  EXPECT_EQ(state("spear"), InventoryItemIconState::Enabled);
}

TEST_F(InventoryTest, MaterialsStayInTheCampAndAFullBackpackTakesNothing) {
  const Handle<Unit> hero = Land("forager");
  Camp()->AddItem("wood", 5);
  Camp()->AddItem("axe", 1);
  const Handle<MainCampPopup> camp = OpenCamp();
  // Tab 2 is the one that lists materials, so the wood has a cell to tap there.
  TapOn("Camp/Tabs/Tab_2");
  TapOn("Camp/Grid/Viewport/Content/wood");
  EXPECT_FLOAT_EQ(Camp()->GetItemQuantity("wood"), 5);

  while (!Backpack(hero)->IsInventoryFull("axe", 1)) Backpack(hero)->AddItem("torch", 1);
  // The bag now has no room for one axe: torches were added until the question, asked for the axe
  // itself, said full. Asking about another item could stop too early or too late, since room may
  // depend on what is to be stored.
  TapOn("Camp/Tabs/Tab_0");
  TapOn("Camp/Grid/Viewport/Content/axe");
  EXPECT_TRUE(Holds(Camp(), "axe"));
  // A refused tap must not leave the stack marked as pending, or a later move could carry it
  // along.
  EXPECT_FALSE(camp->inventory->HasItemForTransfer());
}

TEST_F(InventoryTest, AnArrivalMarksItsTabUntilTheTabIsLeft) {
  Land("forager");
  const Handle<MainCampPopup> camp = OpenCamp();
  // Fetches the cell anew on each call, so a check made after a tap does not rest on a cell from
  // before it.
  const auto tab = [&](int i) { return camp->tabCellContainer->GetCell<InventoryTabOptionCell>(i); };
  // Arrives while the popup is already open and is checked without running a frame, so the mark
  // must follow the camp's change directly.
  Camp()->AddItem("wood", 5);
  EXPECT_TRUE(tab(2)->MarkedHasNewItem());
  EXPECT_TRUE(tab(2)->playingAnimation());

  TapOn("Camp/Tabs/Tab_2");
  EXPECT_TRUE(tab(2)->MarkedHasNewItem()) << "only the tab that is left loses its mark";
  // Newness is kept for a single stack and asked by stack id, which differs from the config id
  // used to add the wood.
  const std::string wood = Camp()->GetFirstItemWithConfigId("wood")->id;
  EXPECT_TRUE(Camp()->IsNewItem(wood));
  // Arrives while tab 2 is open, so it marks tab 0, which nobody is looking at. From here two tabs
  // carry a mark.
  Camp()->AddItem("axe", 1);
  TapOn("Camp/Tabs/Tab_3");
  EXPECT_FALSE(tab(2)->MarkedHasNewItem());
  EXPECT_FALSE(Camp()->IsNewItem(wood)) << "the stacks of the tab that is left are seen";
  EXPECT_TRUE(tab(0)->MarkedHasNewItem());
  // Tab 3 lists everything, so leaving it counts as having seen every stack. Tab 0 loses the axe's
  // mark though it was never opened itself.
  TapOn("Camp/Tabs/Tab_1");
  EXPECT_FALSE(tab(0)->MarkedHasNewItem()) << "leaving all clears every tab";
}

TEST_F(InventoryTest, TheGridFillsWholeRowsAndTheCellsReadTheirStacks) {
  Land("forager");
  const Handle<MainCampPopup> camp = OpenCamp();
  InventoryCellContainer& list = *camp->inventory;
  TapOn("Camp/Tabs/Tab_3");
  // Cells are counted in whole rows of 4 with at least 1 row, so an empty list still gives 1 x 4 =
  // 4.
  list.defaultCellPerRow = 4;
  list.defaultMinRows = 1;
  EXPECT_EQ(list.GetNumberOfCell(), 4) << "an empty camp still shows its rows";
  for (const char* item : {"axe", "pickaxe", "club", "spear", "torch", "sword", "crossbow"}) Camp()->AddItem(item, 1);
  // Seven stacks need two rows of four, since 7 is rounded up to 8. The last cell stays empty.
  EXPECT_EQ(list.GetNumberOfCell(), 8);
  // A row length of 0 means no rounding to rows: the count is then the seven stacks themselves.
  list.defaultCellPerRow = 0;
  EXPECT_EQ(list.GetNumberOfCell(), 7);

  Camp()->AddItem("wood", 12);
  const Ref<SurvivalWeaponData> axe = Camp()->GetFirstItemWithConfigId("axe").As<SurvivalWeaponData>();
  // Leaves 37.5 percent of the full durability, a value chosen between two whole numbers. The cell
  // must show 38%, so the figure is rounded and not cut off to 37.
  axe->SetDurability(axe->weaponConfig()->durability * 0.375f);
  // The durability was changed on the stack itself, so the cells are told to read their stacks
  // again before their text is checked.
  list.ReloadCell();
  const auto text = [&](const Ref<SurvivalItemData>& stack) { return list.FindCell(stack)->quantityText->text(); };
  EXPECT_EQ(text(axe), "38%");
  const Ref<SurvivalItemData> wood = Camp()->GetFirstItemWithConfigId("wood");
  // Stackable items show the quantity against what one slot of this storage can hold, where
  // weapons show durability. The limit is read from the camp, so it may change in the data without
  // breaking this line.
  EXPECT_EQ(text(wood), fmt::format("12/{}", Camp()->GetSlotMaxQuantity(*wood->itemConfig())));
  EXPECT_EQ(list.GetNumberOfCell(), 8) << "without a row length, a cell for each stack";
}

TEST_F(InventoryTest, WeaponsTheHeroCannotUseAreDimmedInTheCamp) {
  Land("forager");
  Camp()->AddItem("long_rifle", 1);
  Camp()->AddItem("club", 1);
  const Handle<MainCampPopup> camp = OpenCamp();
  InventoryCellContainer& list = *camp->inventory;
  const auto state = [&](const char* id) {
    // Finds the stack by config id in the list's own data, so it needs no handle on the stack.
    return list.GetItemState(
        list.ItemData()->FindIndex([&](const Ref<SurvivalItemData>& stack) { return stack->itemConfigId == id; }));
  };
  EXPECT_EQ(state("long_rifle"), InventoryItemIconState::Disabled);
  EXPECT_EQ(state("club"), InventoryItemIconState::Enabled);
  // Whether a weapon can be used is judged against this actor. Without one there is nobody to
  // judge by and nothing is dimmed. No reload is needed, because the state is worked out when it
  // is asked for.
  list.ReferenceActor = nullptr;
  EXPECT_EQ(state("long_rifle"), InventoryItemIconState::Enabled);
}

TEST_F(InventoryTest, TheHerosListBadgesTheWeaponInHandAndEquipsAnotherByItsButton) {
  const Handle<Unit> hero = Land("forager");
  Backpack(hero)->AddItem("club", 1);
  Backpack(hero)->AddItem("spear", 1);
  Backpack(hero)->AddItem("wood", 2);
  const auto club = Backpack(hero)->GetFirstItemWithConfigId("club").As<SurvivalWeaponData>();
  // Put in hand directly through the actor and before the popup opens, so the badge is read from
  // the hero and not from a tap in the list.
  hero->survivalActor->EquipWeapon(club, true, false);
  const Handle<MainCampPopup> camp = OpenCamp();
  InventoryCellContainer& list = *camp->playerCharInventoryCellContainer;
  // Looks the cell up again on every call. Equipping may rebuild the list, and a cell kept from
  // before could then belong to another stack.
  const auto cell = [&](const char* id) {
    return list.FindCell(Backpack(hero)->GetFirstItemWithConfigId(id)).As<PopupInventoryCell>();
  };
  // The cell's second button is the one that equips. It is switched off for the weapon already in
  // hand, and that is what the checks below read.
  const auto equip = [&](const char* id) { return cell(id)->buttons[1]->object()->activeSelf(); };
  EXPECT_EQ(list.GetItemState(list.ItemData()->IndexOf(club)), InventoryItemIconState::Equipped);
  EXPECT_FALSE(equip("club"));
  EXPECT_TRUE(equip("spear"));
  EXPECT_TRUE(cell("wood")->dim->activeSelf()) << "an idle hero's materials wait for the way home";

  // A spear for a club is one fighting weapon for another, so the swap happens at once with no
  // question in between.
  TapOn("Hero/Grid/Viewport/Content/spear/Content/Equip");
  EXPECT_EQ(hero->survivalActor->equippedWeapon()->itemConfigId, "spear");
  EXPECT_TRUE(Holds(Backpack(hero), "club")) << "equipping moves nothing to the camp";
  EXPECT_FALSE(equip("spear"));
}

TEST_F(InventoryTest, TheHeroSideIsNamedAndAWeaponThatWouldPutAToolAwayAsksFirst) {
  const Handle<Unit> hero = Land("forager");
  Backpack(hero)->AddItem("axe", 1);
  Backpack(hero)->AddItem("club", 1);
  const auto axe = Backpack(hero)->GetFirstItemWithConfigId("axe").As<SurvivalWeaponData>();
  hero->survivalActor->EquipWeapon(axe, true, false);
  const Handle<MainCampPopup> camp = OpenCamp();
  EXPECT_EQ(camp->charNameText->text(), "Pia") << "the hero's own name, not a plain Hero";

  // The axe, a tool, is in hand while this button offers a fighting weapon. That pairing brings up
  // the question, and the path is kept because the button is tapped once for each answer.
  const char* clubEquip = "Hero/Grid/Viewport/Content/club/Content/Equip";
  TapOn(clubEquip);
  EXPECT_TRUE(Shows("One thing in hand"));
  EXPECT_TRUE(
      Shows("Pia holds one thing at a time: taking the Club puts the Axe back in the bag, and gathering that "
            "needs it stops."));
  EXPECT_EQ(hero->survivalActor->equippedWeapon(), axe) << "nothing changes before the answer";
  TapText("Keep it");
  EXPECT_EQ(hero->survivalActor->equippedWeapon(), axe);

  TapOn(clubEquip);
  TapText("Take it");
  EXPECT_EQ(hero->survivalActor->equippedWeapon()->itemConfigId, "club");
  // Taking the club only puts the axe away. It must remain in the bag, because the next step takes
  // it up again.
  EXPECT_TRUE(Holds(Backpack(hero), "axe"));

  // Back to the tool asks too, for what the hero fights with; a tool for a tool does not.
  TapOn("Hero/Grid/Viewport/Content/axe/Content/Equip");
  EXPECT_TRUE(
      Shows("Pia holds one thing at a time: taking the Axe puts the Club back in the bag, and Pia fights with "
            "the Axe instead."));
  TapText("Take it");
  EXPECT_EQ(hero->survivalActor->equippedWeapon(), axe);
  Backpack(hero)->AddItem("pickaxe", 1);
  // The pickaxe came into the bag while the popup was open. Its cell has to exist and be laid out
  // before it can be tapped.
  camp->playerCharInventoryCellContainer->ReloadCell();
  Settle();
  TapOn("Hero/Grid/Viewport/Content/pickaxe/Content/Equip");
  EXPECT_FALSE(Shows("One thing in hand"));
  EXPECT_EQ(hero->survivalActor->equippedWeapon()->itemConfigId, "pickaxe");
}

TEST_F(InventoryTest, AHeldStatOfTheHeroSaysWhatItIs) {
  Land("forager");
  const Handle<MainCampPopup> camp = OpenCamp();
  const Handle<SceneObject> health = camp->charAttValues->GetAttCell(0)->object();
  // The touch stays down through the wait, because the name belongs to holding the stat. It must
  // be released afterwards, and the two frames that follow give the hint time to go.
  Input::Press(0, MiddleOf(health));
  Advance(0.8);
  EXPECT_TRUE(Shows("Health"));
  Input::Release(0);
  RunFrames(2);
  EXPECT_FALSE(Shows("Health"));
}

TEST_F(InventoryTest, AHerosMarksAndMaterialsShowAsMovingOnlyWhileTheHeroCarriesHome) {
  const Handle<Unit> hero = Land("forager");
  Backpack(hero)->AddItem("spear", 1);
  Backpack(hero)->AddItem("wood", 2);
  const Handle<MainCampPopup> camp = OpenCamp();
  InventoryCellContainer& list = *camp->playerCharInventoryCellContainer;
  const auto state = [&](const char* id) {
    return list.GetItemState(list.ItemData()->IndexOf(Backpack(hero)->GetFirstItemWithConfigId(id)));
  };
  // Sets the mark straight in the list, by index, and so tests how a mark is shown without setting
  // off the move that a tap would start.
  list.FlipPendingTransfer(list.ItemData()->IndexOf(Backpack(hero)->GetFirstItemWithConfigId("spear")));
  ASSERT_TRUE(list.HasItemForTransfer());
  // A mark and its display are two things: the assertion above proves the spear is marked, while
  // its state still reads Enabled. The state depends on what the hero is doing as well as on the
  // mark.
  EXPECT_EQ(state("spear"), InventoryItemIconState::Enabled) << "an idle hero's mark shows the stack as it is";
  EXPECT_EQ(state("wood"), InventoryItemIconState::Disabled);

  // From here the hero is carrying home, and the same data gives other answers. The spear shows
  // its mark at last; the wood was never marked but goes along on the trip and so counts as moving
  // too.
  hero->BringBackResourceRoutine();
  EXPECT_EQ(state("spear"), InventoryItemIconState::ToBeTransfer);
  EXPECT_EQ(state("wood"), InventoryItemIconState::ToBeTransfer);
  // Looks at the icon in the cell and not at the computed state. No reload is called here, so the
  // list must have redrawn itself when the routine began.
  EXPECT_TRUE(
      list.FindCell(Backpack(hero)->GetFirstItemWithConfigId("wood"))->transferIconImage->object()->activeSelf())
      << "the routine's change refilters the list";
}

TEST_F(InventoryTest, TheFilterAnswersWithWhatItsGroupsOfferAndFlipsTheOrder) {
  Land("forager");
  Camp()->AddItem("axe", 1);
  Camp()->AddItem("wood", 2);
  const Handle<MainCampPopup> camp = OpenCamp();
  // The tab chosen here sets what the filter opens with: materials, for which the group of weapon
  // types is hidden.
  TapOn("Camp/Tabs/Tab_2");
  TapOn("Group/Filter");
  const Handle<FilterPopup> filter = popups().FindActivePopup<FilterPopup>();
  ASSERT_TRUE(filter);
  EXPECT_FALSE(filter->weaponTypeGroup->object()->activeSelf());
  // Switched on while its group is hidden. If the answer were gathered from every toggle, this one
  // would slip into the weapon types, which must still be 0 after confirming.
  filter->weaponTypeGroup->SetToggleOn(5);
  TapOn("SortingTab");
  TapOn("SortKeys/Name");
  EXPECT_TRUE(filter->ascending) << "a new key keeps the direction";
  // The first tap chose the key and kept the direction; the second tap on the same key turns
  // ascending into descending.
  TapOn("SortKeys/Name");
  EXPECT_FALSE(filter->ascending);
  TapOn("Confirm");
  EXPECT_FALSE(popups().FindActivePopup<FilterPopup>());
  EXPECT_EQ(camp->filterData.itemTypes, Bit(ItemTypeFilterEnum::Material));
  EXPECT_EQ(camp->filterData.weaponTypes, 0) << "a hidden group gives nothing";
  EXPECT_EQ(camp->filterData.sorting, SortingEnum::name);
  EXPECT_FALSE(camp->filterData.ascending);
  // Of the axe and the wood only the wood is a material, so one item passes.
  EXPECT_EQ(camp->inventory->GetItemCount(), 1);
}

TEST_F(InventoryTest, TheFilterRecordCountsOnlyWhatNarrows) {
  FilterData data;
  // Sorting key and direction change the order but hide nothing, so a record that differs only in
  // these still counts as default. A single bit for a hero is enough to end that.
  data.sorting = SortingEnum::rarity;
  data.ascending = false;
  EXPECT_TRUE(data.IsDefault());
  data.charIndexs = 1;
  EXPECT_FALSE(data.IsDefault());
  // One chosen bit widens to three weapon types: asking for melee also lets the common ranged and
  // the default type through. The matcher fixes their order as well as their number.
  data.weaponTypes = 1 << static_cast<int>(WeaponType::MELEE);
  EXPECT_THAT(data.GetWeaponTypeHash().ToList(),
              testing::ElementsAre(WeaponType::MELEE, WeaponType::COMMON_RANGE, WeaponType::DEFAULT));
  // Equipable is a group and not an item type of its own, so its one bit opens into weapons, tools
  // and armour.
  data.itemTypes = Bit(ItemTypeFilterEnum::Equipable);
  EXPECT_THAT(data.GetItemTypeHash().ToList(),
              testing::ElementsAre(SurvivalItemType::Weapon, SurvivalItemType::Tool, SurvivalItemType::Armor));
}

TEST_F(InventoryTest, TheWorkshopQueuesWhatTheCampCanPayAndTakesBackAGroupsLastRun) {
  Land("forager");
  const Handle<CraftingPopup> workshop = OpenWorkshop();
  ASSERT_TRUE(workshop);
  const Handle<SurvivalProductionFacility> facility = workshop->Facility();
  TapOn("Grid/Viewport/Content/craft_torch");
  TapOn("Detail/Produce");
  EXPECT_TRUE(Shows("The camp lacks the materials for this recipe."));
  EXPECT_TRUE(facility->productionQueue().empty());
  // Closes the message and leaves the workshop open beneath it, which the next taps rely on.
  PressBack();

  // Enough for the three runs below: a torch costs 2 wood and the axe 3, so 8 - 2 - 2 - 3 leaves
  // 1.
  Camp()->AddItem("wood", 8);
  Camp()->AddItem("stone", 1);
  TapOn("Detail/Produce");
  TapOn("Detail/Produce");
  TapOn("Grid/Viewport/Content/craft_axe");
  TapOn("Detail/Produce");
  ASSERT_EQ(facility->productionQueue().count(), 3);
  EXPECT_FLOAT_EQ(Camp()->GetItemQuantity("wood"), 1);
  const ProductionFacilityQueueCellContainer& queue = *workshop->productionQueueCellContainer;
  // The queue holds torch, torch, axe. Neighbouring runs of one recipe share a cell, giving groups
  // of 2 and 1, and a cell beyond the last group answers -1.
  EXPECT_EQ(queue.GetQTY(0), 2);
  EXPECT_EQ(queue.GetQTY(1), 1);
  EXPECT_EQ(queue.GetQTY(2), -1);

  // Tapping a group takes back its last run, here the second torch at index 1. The axe moves up to
  // that index and 2 wood return to the camp, 1 + 2 = 3.
  TapOn("Detail/Queue/craft_torch");
  ASSERT_EQ(facility->productionQueue().count(), 2);
  EXPECT_EQ(facility->productionQueue()[1]->id, "craft_axe");
  EXPECT_FLOAT_EQ(Camp()->GetItemQuantity("wood"), 3) << "the run is refunded";

  TapOn("Grid/Viewport/Content/craft_torch");
  TapOn("Detail/Produce");
  ASSERT_EQ(facility->productionQueue().count(), 3);
  // The queue is now torch, axe, torch. The two torch runs are not neighbours and must not be
  // merged into a group of 2, since that would hide the order of work. The extra parentheses keep
  // the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ((List<int>{queue.GetQTY(0), queue.GetQTY(1), queue.GetQTY(2)}), (List<int>{1, 1, 1}))
      << "a recipe queued again after another makes a group of its own";
}

TEST_F(InventoryTest, TheWorkshopsUpgradeWantsAHeroAnEmptyQueueTheBaseAndTheMaterialsInThatOrder) {
  const Handle<Entity> entity = EntityManager::Instance()->CraftingFacility();
  const auto openUpgrade = [&] {
    InGameMenuControl::Instance()->ShowFacilityPopup(entity, true, true);
    Settle();
    return popups().FindActivePopup<CraftingPopup>();
  };
  // Reads the message first and then closes it, so each refusal starts the next one from a clear
  // popup. It is meant for refusals alone: if no message came up, the back key would reach the
  // workshop itself.
  const auto refusedWith = [&](const Handle<CraftingPopup>& workshop, const char* message) {
    workshop->FacilityInfoView_OnUpgrade();
    const bool shown = Shows(message);
    PressBack();
    return shown;
  };
  Handle<CraftingPopup> workshop = openUpgrade();
  ASSERT_TRUE(workshop);
  const Handle<SurvivalProductionFacility> facility = workshop->Facility();
  // Nobody has landed yet, so the first condition fails. Each step below removes one obstacle and
  // expects the next refusal in line.
  EXPECT_TRUE(refusedWith(workshop, "Select a hero to carry out the upgrade."));
  PressBack();

  const Handle<Unit> hero = Land("forager");
  CharacterControlManager::Instance()->SelectCharacter(hero, false);
  Camp()->AddItem("wood", 2);
  // Queues a torch paid from the 2 wood just added, so that the queue is busy while the later
  // conditions are unmet as well.
  ASSERT_TRUE(facility->AddRecipeToQueue(GameConfigManager::Instance()->craftingConfig["craft_torch"], Camp()));
  workshop = openUpgrade();
  EXPECT_TRUE(refusedWith(workshop, "Finish or cancel the queue before the upgrade."))
      << "the queue is named first, though the base is too low and the camp too poor";
  ASSERT_TRUE(facility->RemoveRecipeFromQueue(Camp(), 0, true));
  EXPECT_TRUE(refusedWith(workshop, "Upgrade the base station first."));
  // The level is read from the upgrade's own requirement, so the check does not depend on the
  // number in the data.
  StageDataManager::Instance()->SetBaseLevel(facility->GetUpgrade()->baseLevelRequirement);
  EXPECT_TRUE(refusedWith(workshop, "The camp lacks the materials for this upgrade."));
  // None of the refusals may leave a trace in the queue.
  EXPECT_TRUE(facility->productionQueue().empty());

  Camp()->AddItemCollection(facility->GetUpgrade()->ingredients);
  workshop->FacilityInfoView_OnUpgrade();
  Settle();
  EXPECT_FALSE(popups().FindActivePopup<CraftingPopup>()) << "a started upgrade closes the popup";
  ASSERT_EQ(facility->productionQueue().count(), 1);
  // An upgrade waits in the same queue as the recipes and is told apart by its config type. Code
  // that walks the queue must therefore expect both kinds.
  EXPECT_TRUE(facility->productionQueue()[0].Is<FacilityUpgradeConfig>());

  workshop = OpenWorkshop();
  ASSERT_TRUE(workshop);
  EXPECT_EQ(workshop->productionQueueCellContainer->GetCell(0)->object()->name(), "EMPTY_CELL")
      << "the upgrade under way has no queue cell";
  EXPECT_FALSE(workshop->facilityInfoView->buttonInteractable());
  workshop->FacilityInfoView_OnClickBack();
  Settle();
  EXPECT_FALSE(popups().FindActivePopup<CraftingPopup>()) << "back from the upgrade leaves the popup";
}

TEST_F(InventoryTest, TheCampCarPopupQueuesTheBasesUpgradeOnceTheCampCanPay) {
  const Handle<Entity> station = EntityManager::Instance()->TransformationFacility();
  ASSERT_TRUE(station);
  const auto open = [&] {
    InGameMenuControl::Instance()->ShowFacilityPopup(station, false, true);
    Settle();
    return popups().FindActivePopup<MainCampCarPopup>();
  };
  Handle<MainCampCarPopup> car = open();
  ASSERT_TRUE(car);
  const Handle<SurvivalTransformationFacility> facility = car->mainCampCarFacility;
  // The popup's second button is the upgrade; the first belongs to the camp car and is hidden
  // here.
  const Handle<Button> upgrade = car->buttons[1];
  EXPECT_FALSE(car->buttons[0]->object()->activeSelf()) << "the camp car is not offered here";
  ASSERT_TRUE(upgrade->object()->activeSelf() && upgrade->interactable());
  // The click is raised on the button directly. The button stays clickable although the camp
  // cannot pay, and the refusal comes as a message.
  upgrade->onClick.Invoke();
  EXPECT_TRUE(Shows("The camp lacks the materials for this upgrade."));
  PressBack();
  EXPECT_TRUE(facility->productionQueue().empty());

  Camp()->AddItemCollection(facility->GetUpgrade()->ingredients);
  upgrade->onClick.Invoke();
  Settle();
  EXPECT_FALSE(popups().FindActivePopup<MainCampCarPopup>());
  ASSERT_EQ(facility->productionQueue().count(), 1);
  car = open();
  ASSERT_TRUE(car);
  // This handle dates from the first opening, so the check counts on the reopened popup showing
  // the same button.
  EXPECT_TRUE(upgrade->object()->activeSelf());
  EXPECT_FALSE(upgrade->interactable()) << "the upgrade under way cannot be queued again";
}

TEST_F(InventoryTest, TheWorkshopsQueueInTheTopBarLightsWhileItWorksAndOpensTheWorkshop) {
  Land("forager");
  const Handle<GameInfoPanel> bar = UIPanelManager::Instance()->GetPanel<GameInfoPanel>();
  ASSERT_TRUE(bar);
  // Picked by facility type from the views found in the bar, so the result does not depend on
  // their order there.
  const Handle<ProductionFacilityQueueView> view = bar->GetComponentsInChildren<ProductionFacilityQueueView>(true).Find(
      [](const auto& each) { return each->productionFacilityType == EntityPropertyFlag::CraftingFacility; });
  ASSERT_TRUE(view && view->facility);
  const Handle<Entity> workshop = EntityManager::Instance()->CraftingFacility();
  EXPECT_EQ(view->facility->entity(), workshop);
  EXPECT_EQ(view->workingSwitch->CurrentIndex(), 0);
  Camp()->AddItem("wood", 2);
  // Goes straight to the facility with no popup open. The switch and the group count are read
  // without a frame between, so the view has to follow the queue's own change.
  ASSERT_TRUE(view->facility->AddRecipeToQueue(GameConfigManager::Instance()->craftingConfig["craft_torch"], Camp()));
  EXPECT_EQ(view->workingSwitch->CurrentIndex(), 1);
  EXPECT_EQ(view->queueCellContainer->GetQTY(0), 1);

  view->OnButtonClick();
  Settle();
  EXPECT_TRUE(popups().FindActivePopup<CraftingPopup>());
}

TEST_F(InventoryTest, TheSelectedHeroGoesToCraftAndToCookWhatIsQueued) {
  const Handle<Unit> hero = Land("cook");
  // Selecting comes before queueing, as it is the selected hero who is sent to do the work.
  CharacterControlManager::Instance()->SelectCharacter(hero, false);
  Camp()->AddItem("wood", 2);
  Camp()->AddItem("berries", 3);
  OpenWorkshop();
  TapOn("Grid/Viewport/Content/craft_torch");
  TapOn("Detail/Produce");
  // The popup is closed first, then time runs until a torch lies in the camp, with 60 as the
  // limit. The result proves the whole chain: the hero went, worked and delivered.
  PressBack();
  EXPECT_TRUE(AdvanceUntil([] { return Camp()->GetItemQuantity("torch") > 0; }, 60));

  CharacterControlManager::Instance()->SelectCharacter(hero, false);
  OpenKitchen();
  TapOn("Grid/Viewport/Content/cook_berry_mash");
  TapOn("Detail/Produce");
  PressBack();
  // The meal is looked for in the stage's tally of food produced and not as an item in the camp.
  // That the 3 berries are gone shows what paid for it.
  EXPECT_TRUE(AdvanceUntil([&] { return StageDataManager::Instance()->FoodProduced() > 0; }, 60));
  EXPECT_FLOAT_EQ(Camp()->GetItemQuantity("berries"), 0);
}

TEST_F(InventoryTest, TheWorkshopRefusesAWeaponNobodyCanWieldAndGreysThoseWhoCannot) {
  Land("forager");
  Land("tinker", 3);
  const Handle<CraftingPopup> workshop = OpenWorkshop();
  const Ref<CraftingConfig> rifle = GameConfigManager::Instance()->craftingConfig["craft_long_rifle"];
  const Ref<CraftingConfig> pistol = GameConfigManager::Instance()->craftingConfig["craft_pistol"];
  // Called directly, so the check can be tried without tapping through the grid. It fails because
  // neither of the two heroes can wield the rifle.
  EXPECT_FALSE(workshop->CheckRecipe(rifle));
  EXPECT_TRUE(Shows("Nobody in the squad can use this weapon."));
  PressBack();
  // One able hero is enough: the forager can use the pistol although the tinker cannot.
  EXPECT_TRUE(workshop->CheckRecipe(pistol));

  // The list is set by hand so that the positions are known: cell 0 is the pistol and cell 1 the
  // rifle. The reload builds the cells to match before cell 0 is chosen.
  workshop->productionCellContainer->displayingRecipes = {pistol, rifle};
  workshop->productionCellContainer->ReloadCell();
  workshop->CellButtonClicked(0, 0);
  // The hero cells follow the order of landing, the forager at 0 and the tinker at 1. Grey means
  // the hero cannot use the weapon chosen above.
  const auto greyed = [&](int hero) {
    return workshop->charFilterCellContainer->GetCell<CharFilterCell>(hero)->iconGrayscaleEffect->enabled();
  };
  EXPECT_FALSE(greyed(0));
  EXPECT_TRUE(greyed(1)) << "the tinker uses no pistol";

  const Ref<CraftingConfig> club = GameConfigManager::Instance()->craftingConfig["craft_club"];
  workshop->productionCellContainer->displayingRecipes = {pistol, club};
  workshop->productionCellContainer->ReloadCell();
  const auto badge = [&](int cell) {
    return workshop->productionCellContainer->GetCell<CraftingCell>(cell)->weaponTypeGO->activeSelf();
  };
  EXPECT_TRUE(badge(0)) << "a ranged weapon shows its type";
  EXPECT_FALSE(badge(1));
}

TEST_F(InventoryTest, TheKitchenListsWhatCanBeCookedNowInTheChosenOrder) {
  Land("cook");
  const Handle<CookingPopup> kitchen = OpenKitchen();
  ASSERT_TRUE(kitchen);
  const auto listed = [&] {
    return kitchen->productionCellContainer->displayingRecipes.Select(
        [](const Ref<ProductionConfig>& recipe) { return recipe->id; });
  };
  // Sets the direction to descending first, which is why each recipe below must take at least as
  // long as the one after it.
  kitchen->ascendingToggle->SetIsOn(false);
  TapOn("Order/Sort");
  EXPECT_EQ(kitchen->orderTypeSwitch->CurrentIndex(), 1) << "the order button steps to the cooking time";
  EXPECT_EQ(kitchen->filterData.sorting, SortingEnum::timeCost);
  const List<std::string> byTime = listed();
  ASSERT_FALSE(byTime.empty());
  // Compares neighbours and allows equal times, since two recipes may take equally long. The
  // assertion before the loop keeps an empty list from passing unnoticed.
  for (int i = 1; i < byTime.count(); ++i) {
    EXPECT_GE(GameConfigManager::Instance()->cookingConfig[byTime[i - 1]]->time_cost,
              GameConfigManager::Instance()->cookingConfig[byTime[i]]->time_cost);
  }
  // The camp has no ingredients yet, so nothing can be cooked and the list must be empty rather
  // than fall back to all recipes.
  kitchen->onlyCookableToggle->SetIsOn(true);
  EXPECT_TRUE(listed().empty());
  Camp()->AddItem("berries", 3);
  // The berries change what can be cooked, so the filtering is run again by hand before the list
  // is read.
  kitchen->HandleFilteringChanged();
  EXPECT_THAT(listed(), testing::ElementsAre("cook_berry_mash"));
  // The argument scales the time, so the bonus is its inverse: 1 / 0.8 = 1.25 gives +25%, and an
  // unchanged time of 1 gives +0%.
  EXPECT_EQ(SpeedBonusText(0.8f), "+25%");
  EXPECT_EQ(SpeedBonusText(1), "+0%");
}

TEST_F(InventoryTest, TheBackpackShowsTheHerosSlotsAndTheWeaponInHand) {
  const Handle<Unit> hero = Land("forager");
  Backpack(hero)->AddItem("axe", 1);
  const auto info = MakeRef<InventoryPopupInfo>();
  // The info names the hero outright, so this popup needs no selection to know whose bag it shows.
  info->unit = hero;
  InGameMenuControl::Instance()->ShowPopupInPanel(PopupManager::BACKPACK_POPUP_KEY, info);
  Settle();
  const Handle<CharInventoryPopup> backpack = popups().FindActivePopup<CharInventoryPopup>();
  ASSERT_TRUE(backpack);
  EXPECT_EQ(backpack->ownerUnit(), hero);
  EXPECT_FALSE(backpack->nextButton->object()->activeSelf()) << "no arrows for one hero";
  const auto& slots = backpack->inventory.As<BackpackCellContainer>();
  EXPECT_EQ(slots->cells().count(), Backpack(hero)->InventorySize);
  // A reference to the one cell for the weapon in hand. The cell is filled anew when the hero
  // equips something, so the checks after that read the current state through it.
  const InventoryCell& hand = *slots->equippedCell;
  EXPECT_FALSE(hand.item());
  EXPECT_EQ(hand.bgImage->sprite(), hand.bgSprites[2]) << "an empty hand shows the faint tool";

  hero->survivalActor->EquipWeapon(Backpack(hero)->GetFirstItemWithConfigId("axe").As<SurvivalWeaponData>(), true,
                                   false);
  Settle();
  ASSERT_TRUE(hand.item());
  EXPECT_EQ(hand.item()->itemConfigId, "axe");
  EXPECT_NE(hand.bgImage->sprite(), hand.bgSprites[2]) << "the faint tool does not show behind the axe";
  // The axe in hand still takes up a slot of the bag, so the count reads 1 and not 0.
  EXPECT_TRUE(Shows(fmt::format("1/{}", Backpack(hero)->InventorySize)));
  ASSERT_TRUE(Backpack(hero)->IsNewItem(slots->equippedCell->item()->id));
  EXPECT_FALSE(Shows("!")) << "the card marks no new stacks";

  // Shown and hidden again without a frame between, so the bag must follow the hero's state change
  // at once.
  hero->SetEntityState("Stun");
  EXPECT_FALSE(slots->object()->activeSelf()) << "a hero who takes no command has no bag to open";
  hero->SetEntityState("Idle");
  EXPECT_TRUE(slots->object()->activeSelf());
}

TEST_F(InventoryTest, WithSeveralHeroesSelectedTheBackpacksArrowsStepThroughThem) {
  const Handle<Unit> first = Land("forager");
  const Handle<Unit> second = Land("cook", 3);
  // Nothing opens the backpack explicitly here: selecting the heroes is enough to bring it up.
  CharacterControlManager::Instance()->SelectAllCharacter();
  Settle();
  const Handle<CharInventoryPopup> backpack = popups().FindActivePopup<CharInventoryPopup>();
  ASSERT_TRUE(backpack && backpack->nextButton->object()->activeSelf());
  const Handle<Unit> shown = backpack->ownerUnit();
  ASSERT_TRUE(shown == first || shown == second);
  // With two heroes one step forward reaches the other, and one step back returns to the start.
  // The storage is compared too, since name and contents must not belong to different heroes.
  TapOn("Owner/Next");
  EXPECT_EQ(backpack->ownerUnit(), shown == first ? second : first);
  EXPECT_EQ(backpack->Storage(), Backpack(backpack->ownerUnit()));
  TapOn("Owner/Previous");
  EXPECT_EQ(backpack->ownerUnit(), shown);
}

TEST_F(InventoryTest, TheOtherStorageOfAnExchangeShowsItsOwnerAndItsSlots) {
  const Handle<Unit> hero = Land("forager");
  Backpack(hero)->AddItem("axe", 1);
  InGameMenuControl::Instance()->OpenExtraStorageInventory(Backpack(hero), {});
  Settle();
  // A preloaded popup can be had whether or not it is on screen, so finding it proves nothing by
  // itself and its visibility is asked as well.
  const Handle<InventoryPopup> other = popups().GetPreloadPopup<InventoryPopup>(PopupManager::EXINVENTORY_POPUP_KEY);
  ASSERT_TRUE(other && other->Visibility());
  const std::string name = hero->entityConfig()->displayName();
  // Makes sure that the name has a translation. Without this, a missing key could give the same
  // fallback on both sides of the next comparison and pass.
  ASSERT_TRUE(LocalizationManager::Instance()->ContainsKey(name));
  EXPECT_EQ(other->nameText->text(), LocalizationManager::Localize(name));
  EXPECT_EQ(other->invCountText->text(), fmt::format("1/{}", Backpack(hero)->InventorySize));
  // Added while the popup is open and read back with no frame between, so the count has to follow
  // the storage directly.
  Backpack(hero)->AddItem("club", 1);
  EXPECT_EQ(other->invCountText->text(), fmt::format("2/{}", Backpack(hero)->InventorySize));
}

TEST_F(InventoryTest, TheYieldListTellsWhatIsLeftAndWhatALootTableDrops) {
  // The info popup is used as a holder only: its yield list is driven directly and the popup is
  // never opened.
  const Handle<UIPopup> info = popups().GetPreloadPopup<UIPopup>(PopupManager::ENTITY_INFO_POPUP_KEY);
  ResourceMatCellContainer& yield = *info->GetComponentInChildren<ResourceMatCellContainer>(true);
  const Handle<SurvivalResource> wood = SpawnEntity<SurvivalResource>("driftwood", {4, 0, 4});
  yield.SetResource(wood);
  const int most = wood->maxQuantity;
  EXPECT_EQ(yield.GetQtyText(0), fmt::format("{0}/{0}", most));
  // One unit less than the maximum is enough to turn the remaining amount red, while the maximum
  // keeps its plain colour. The text is right after the call, without setting the resource again.
  wood->OnCollect(1);
  EXPECT_EQ(yield.GetQtyText(0), fmt::format("<color=#ff0000ff>{}</color>/{}", most - 1, most));

  // A creature has no amount left to count, so its cells come from its loot table: two entries,
  // with the chance of a drop in place of a quantity.
  yield.SetResource(SpawnEntity("boar", {-4, 0, 4}, 1));
  EXPECT_EQ(yield.GetNumberOfCell(), 2);
  EXPECT_EQ(yield.GetQtyText(1), "100%");
  // Clearing the source must empty the list, or the yield of the last entity would stay on show.
  yield.SetResource(nullptr);
  EXPECT_EQ(yield.GetNumberOfCell(), 0);
}

}  // namespace
}  // namespace tide
