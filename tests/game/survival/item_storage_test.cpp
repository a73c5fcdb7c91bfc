/*
 * Pins down the arithmetic of the item storages: how quantities split into stacks, what happens to
 * units without room, and what removal, payment and saving leave behind. The box, the camp and the
 * hero's inventory share the same calls but differ in stack size, and StackSizes shows the
 * resulting stacks in order.
 */
#include "actor_test.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/survival_item_config.h"

namespace tide {
namespace {

using testing::ElementsAre;
using ItemStorageTest = ActorTest;

TEST_F(ItemStorageTest, EachKindOfStorageHasItsOwnStackSize) {
  const Handle<SurvivalItemStorage> box = Spawn<SurvivalItemStorage>();
  // Only whole units go in, so 2.5 adds 2, and this box stacks one unit per slot. The camp stacks
  // wood to 999, and the inventory's 10 grow to 12 with the buff.
  EXPECT_EQ(box->AddItem("wood", 2.5f), 2);
  EXPECT_THAT(StackSizes(*box), ElementsAre(1, 1));

  camp().AddItem("wood", 1500);
  camp().AddItem("axe", 2);
  EXPECT_THAT(StackSizes(camp()), ElementsAre(999, 501, 1, 1));

  hero()->statModifiers->inventorySlotCapacity.AddBuff(2);
  inventory().AddItem("wood", 15);
  EXPECT_THAT(StackSizes(inventory()), ElementsAre(12, 3));
}

TEST_F(ItemStorageTest, UnitsWithoutRoomComeBackInTheItem) {
  inventory().AddItem("axe", 5);
  Ref<SurvivalItemData> rest;
  // Five axes fill five of the six slots, so 10 of the 25 wood fit and the other 15 come back in
  // rest, outside the storage.
  EXPECT_EQ(inventory().AddItem("wood", 25, rest), 10);
  EXPECT_EQ(rest->quantity, 15);
  EXPECT_FALSE(inventory().ContainsItem(rest));
  EXPECT_TRUE(inventory().IsInventoryFull("wood", 1));

  inventory().AddItem("wood", -1);
  // The stack of 9 has room for one more wood, but stone would need a slot of its own.
  EXPECT_FALSE(inventory().IsInventoryFull("wood", 1));
  EXPECT_TRUE(inventory().IsInventoryFull("stone", 1));
}

TEST_F(ItemStorageTest, RemovingTakesWhatIsThereAndDiscardsEmptiedStacks) {
  inventory().AddItem("wood", 14);
  const int liveItems = SurvivalItemManager::Instance()->itemDict().count();
  List<int> changes;
  inventory().StorageItemQuantityChanged.Add(
      this, [&](const StorageItemQuantityChangedEventArgs& args) { changes.Add(args.quantityChanged); });

  inventory().AddItem("wood", -11);
  EXPECT_THAT(StackSizes(inventory()), ElementsAre(3));
  EXPECT_FALSE(inventory().RemoveItem(inventory().GetItemData()[0], 4));
  inventory().AddItem("wood", -9);

  // The events report what really left: the request for 9 found only 3, and the refused removal of
  // 4 reported nothing.
  EXPECT_THAT(changes, ElementsAre(-11, -3));
  EXPECT_FALSE(inventory().ContainsAnyResource());
  EXPECT_EQ(SurvivalItemManager::Instance()->itemDict().count(), liveItems - 2);
}

TEST_F(ItemStorageTest, ATransferMovesOnlyWhatFindsRoom) {
  inventory().AddItem("axe", 5);
  camp().AddItemCollection({{"wood", 25}, {"sword", 1}});
  // The loop walks a copy because a transfer can take stacks out of the camp's own list.
  for (const Ref<SurvivalItemData>& item : camp().GetItemData().Copy())
    inventory().TransferItemFromStorage(camp(), item);

  EXPECT_EQ(inventory().GetItemQuantity("wood"), 10);
  EXPECT_THAT(StackSizes(camp()), ElementsAre(15, 1));
}

TEST_F(ItemStorageTest, ADiscountNeverTurnsPayingIntoEarning) {
  CraftingConfig recipe;
  recipe.ingredients = {{"wood", 5}, {"stone", 1}};
  // The discount lowers wood from 5 to 3 and stone from 1 to 0, not to -1. Paying therefore leaves
  // the 4 stone alone, and the refund returns just the 3 wood.
  stage().StageGlobalBuff().craftingRecipeIngredientsQuantityDiscount = -2;
  camp().AddItemCollection({{"wood", 3}, {"stone", 4}});
  ASSERT_TRUE(camp().IsIngredientsEnough(recipe));

  camp().ConsumeIngredients(recipe, false);
  EXPECT_THAT(StackSizes(camp()), ElementsAre(4));
  EXPECT_FALSE(camp().IsIngredientsEnough(recipe));
  camp().ConsumeIngredients(recipe, true);
  EXPECT_THAT(StackSizes(camp()), ElementsAre(4, 3));
}

TEST_F(ItemStorageTest, ItemsComeBackFromASaveAsTheirOwnKind) {
  Give("sword")->SetDurability(7);
  Give<SurvivalConsumableData>("tide_glass")->usedCount = 1;
  Give<SurvivalFoodData>("roast");
  // An item whose row is unknown is dropped on loading, so three of the four come back.
  Give<SurvivalItemData>("stone")->itemConfigId = "no_longer_in_the_game";
  camp().AddItem("wood", 1200);
  SaveAndResume();

  const SurvivalItemStorage::Items& items = inventory().GetItemData();
  ASSERT_EQ(items.count(), 3);
  EXPECT_EQ(items[0].As<SurvivalWeaponData>()->durability(), 7);
  EXPECT_EQ(items[1].As<SurvivalConsumableData>()->usedCount, 1);
  EXPECT_EQ(items[2].As<SurvivalFoodData>()->durability(), 20);
  EXPECT_THAT(StackSizes(camp()), ElementsAre(999, 201));
}

}  // namespace
}  // namespace tide
