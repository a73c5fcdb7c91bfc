/*
 * Checks how using items, dying and casting skills change a hero's hands, stats and stock. Tests
 * put items in the inventory, call UseItem on the actor and read the result from the hero, a
 * storage or the player save. Many pass through SaveAndResume, after which hero(), actor() and
 * inventory() must be asked again, as handles taken earlier belong to the old stage. A check that
 * follows a call without Advance or AdvanceUntil expects an immediate effect.
 */
#include "actor_test.h"
#include "game/combat/active_skill.h"
#include "game/combat/attacker_component.h"
#include "game/data/characters/character_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_massage_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/units/commands/command_receiver.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using EquipmentTest = ActorTest;
using ItemUseTest = ActorTest;
using HeroTest = ActorTest;

TEST_F(EquipmentTest, UsingAWeaponTakesItUpAndPutsItAway) {
  const Ref<SurvivalWeaponData> armour = Give("hide_armor");
  actor().UseItem(armour);
  EXPECT_EQ(hero()->activeWeapon()->weaponConfig->id, "hide_armor");
  EXPECT_FLOAT_EQ(hero()->statModifiers->weaponMovementSpeedMultiplier, 0.95f);
  Hit(hero(), 10);
  EXPECT_EQ(armour->durability(), 59);

  actor().UseItem(armour);
  // Free hands still leave an active weapon, the hero's own "forager_weapon", although held() is
  // empty then. The speed factor returns from 0.95 to 1.
  EXPECT_EQ(hero()->activeWeapon()->weaponConfig->id, "forager_weapon");
  EXPECT_FLOAT_EQ(hero()->statModifiers->weaponMovementSpeedMultiplier, 1);

  actor().UseItem(armour);
  camp().TransferItemFromStorage(inventory(), armour);
  EXPECT_EQ(held(), "");
}

TEST_F(EquipmentTest, AHeroRefusesWeaponsThatItIsNotTrainedIn) {
  List<std::string> remarks;
  GameMassageManager::Instance()->AddActorMsgListener("forager",
                                                      {this, [&](const MsgEventArgs& args) { remarks.Add(args.msg); }});
  actor().UseItem(Give("crossbow"));
  actor().UseItem(Give("long_rifle"));
  EXPECT_EQ(held(), "crossbow");
  EXPECT_THAT(remarks, ElementsAre(HasSubstr("Sidearm")));

  actor().CreateActorMessageNonSpam("char_msg_hungry");
  actor().CreateActorMessageNonSpam("char_msg_hungry");
  // The rifle's refusal gave one remark and the repeated message adds one more, not two.
  EXPECT_EQ(remarks.count(), 2);

  // A character that names no weapon type at all still explains itself, with no type to ask for.
  GameConfigManager::Instance()->characterConfig["forager"]->weaponType.clear();
  actor().UseItem(Give("sword"));
  EXPECT_EQ(held(), "crossbow");
  ASSERT_EQ(remarks.count(), 3);
  EXPECT_THAT(remarks.back(), HasSubstr("Not my kind"));
}

TEST_F(EquipmentTest, AWeaponThatBreaksInAFightIsReplacedByItsLike) {
  Give("pistol");
  const Ref<SurvivalWeaponData> club = Give("club");
  Give("sword");
  club->SetDurability(1);
  actor().UseItem(club);
  // The club has 1 point left, so losing 1 would break it; the flag absorbs exactly this loss. It
  // is spent afterwards, so the fight below can break the club.
  hero()->activeWeapon()->skipNextDurabilityConsumption = true;
  actor().DecreaseWeaponDurability(1);
  ASSERT_EQ(held(), "club");

  const Handle<Entity> foe = SpawnEntity("test_armoured", {2, 0, 0});
  hero()->commandReceiver->IssueAttackCommand(foe);
  // The pistol entered the inventory before the sword, so the replacement is chosen by likeness to
  // the broken weapon and not by slot order.
  ASSERT_TRUE(AdvanceUntil([&] { return held() == "sword"; }));
  EXPECT_FALSE(SurvivalItemManager::Instance()->GetItem(club->id));
  EXPECT_TRUE(AdvanceUntil([&] { return foe->isDead(); })) << "The fight goes on";
}

TEST_F(EquipmentTest, ADurabilityBuffKeepsTheWornShareAndLeavesTheUnbreakable) {
  const Ref<SurvivalWeaponData> club = Give("club");
  club->SetDurability(40);
  actor().UseItem(club);
  // A buff of 1 doubles both numbers: 40 of 80 becomes 80 of 160, still one half.
  hero()->statModifiers->weaponDurabilityMultipliers.AddBuff(1);
  EXPECT_EQ(club->durability(), 80);
  EXPECT_EQ(club->initDurability, 160);

  // A durability of -1 means unbreakable. Neither the halving when the buff goes nor the loss of 5
  // may change it, or the mark would be lost.
  club->SetDurability(-1);
  hero()->statModifiers->weaponDurabilityMultipliers.RemoveBuff(1);
  actor().DecreaseWeaponDurability(5);
  EXPECT_EQ(club->durability(), -1);
}

TEST_F(EquipmentTest, TheWeaponHangsOnItsRackUntilItIsNeededAlsoAfterAResume) {
  actor().UseItem(Give("sword"));
  SaveAndResume();
  ASSERT_EQ(held(), "sword");
  const Handle<SceneObject> model = hero()->activeWeapon()->model;
  EXPECT_EQ(model->parent()->name(), "side_weapon_rack");
  hero()->AttackIdleRoutine();
  EXPECT_EQ(model->parent()->name(), "items");
}

TEST_F(ItemUseTest, ConsumablesShareACooldownThatOutlastsAResume) {
  inventory().AddItem("healing_draught", 2);
  hero()->hitPoint()->SetValue(10);
  List<float> healings;
  actor().HealingItemUsed.Add(this, [&](const HealingItemUsedEventArgs& args) { healings.Add(args.percentage); });
  actor().UseItem(inventory().GetItemData()[0]);
  EXPECT_GT(hero()->hitPoint()->NormalizedValue(), 0.4f);
  EXPECT_THAT(healings, ElementsAre(0.4f));

  Advance(3);
  // The second draught is refused 3 after the first and accepted at 5.1. A cooldown dropped by the
  // save would allow it at 3, and one restarted in full would still block it at 5.1, so the
  // remaining time has to be saved.
  SaveAndResume();
  actor().UseItem(inventory().GetItemData()[0]);
  ASSERT_FALSE(inventory().isEmpty());
  Advance(2.1);
  actor().UseItem(inventory().GetItemData()[0]);
  EXPECT_TRUE(inventory().isEmpty());
}

TEST_F(ItemUseTest, AReusedItemStaysAndStartsNoCooldown) {
  hero()->statModifiers->reusableItemProbability.AddBuff(1);
  const Ref<SurvivalItemData> sack = Give<SurvivalItemData>("supply_sack");
  actor().UseItem(sack);
  actor().UseItem(sack);
  EXPECT_EQ(camp().GetItemQuantity("wood"), 30);
  EXPECT_TRUE(inventory().ContainsItem(sack));
}

TEST_F(ItemUseTest, ASavePointItemMarksAMomentAndThenReturnsToIt) {
  const Ref<SurvivalConsumableData> used = Give<SurvivalConsumableData>("tide_glass");
  // A count of 1 marks a glass that has already set its moment, so using it goes back. The other
  // glass sets the moment, stays in the inventory and gets its own count of 1.
  used->usedCount = 1;
  actor().UseItem(Give<SurvivalItemData>("tide_glass"));
  ASSERT_EQ(inventory().GetItemData().count(), 2);
  EXPECT_EQ(inventory().GetItemData()[0], used);
  EXPECT_EQ(inventory().GetItemData()[1].As<SurvivalConsumableData>()->usedCount, 1);

  camp().AddItem("wood", 5);
  const Handle<Unit> before = hero();
  actor().UseItem(used);
  // Going back replaces the stage. Without the test on the old hero's handle, the wait could end
  // at once on the stage that is about to go.
  ASSERT_TRUE(AdvanceUntil([&] { return !before && SurvivalMainCamp::Instance() && hero(); }));
  EXPECT_TRUE(camp().isEmpty());
  EXPECT_EQ(inventory().GetItemData().count(), 1);
}

TEST_F(ItemUseTest, ADeployableCostsOneItemAndIsSetUpAcrossAResume) {
  inventory().AddItem("test_kit", 2);
  actor().UseItem(inventory().GetItemData()[0]);
  Advance(2);
  actor().UseItem(inventory().GetItemData()[0]);
  // The first kit is already paid for, although the hut does not stand yet.
  EXPECT_EQ(inventory().GetItemQuantity("test_kit"), 1) << "A refused command costs nothing";

  SaveAndResume();
  EXPECT_TRUE(EntitiesOfRow("test_hut").empty());
  Advance(2);
  EXPECT_EQ(EntitiesOfRow("test_hut").count(), 1);
  EXPECT_FALSE(hero()->currentCommand().Is<DeployCommandArgs>());
}

TEST_F(HeroTest, TheCombatStatAddsHitPointsOnlyOnce) {
  const float maximum = hero()->hitPoint()->maxValue();
  EXPECT_GT(maximum, hero()->maxHp());
  EXPECT_EQ(hero()->hitPoint()->value(), maximum);
  hero()->hitPoint()->SetValue(100);
  // A bonus added again on loading would raise the maximum, and a refill would lift the value
  // above 100.
  SaveAndResume();
  EXPECT_EQ(hero()->hitPoint()->maxValue(), maximum);
  EXPECT_EQ(hero()->hitPoint()->value(), 100);
}

TEST_F(HeroTest, AHostileHeroUsesACharacterThatThePlayerDoesNotGet) {
  const std::string id = SpawnEntity("captain", {35, 0, -35}, 1)->id();
  SaveAndResume();
  EXPECT_TRUE(FindEntity(id).As<Unit>()->survivalActor->actorProfile()->characterData());
  EXPECT_FALSE(PlayerSaveManager::Instance()->characterData().Contains("captain"));
}

TEST_F(HeroTest, TheCorpseHoldsTheInventoryAndGivesBackWhatIsLeft) {
  SpawnEntity("cook", {20, 0, 0}, 0);
  actor().UseItem(Give("sword"));
  inventory().AddItemCollection({{"wood", 7}, {"stone", 3}});
  hero()->KillIt();
  ASSERT_TRUE(AdvanceUntil([&] { return !EntitiesOfRow("player_corpse").empty(); }));
  SaveAndResume();
  Advance(3);

  const List<Handle<Entity>> corpses = EntitiesOfRow("player_corpse");
  ASSERT_EQ(corpses.count(), 1);
  SurvivalItemStorage& remains = *SurvivalItemStorage::Of(corpses[0]);
  EXPECT_THAT(StackSizes(remains), ElementsAre(1, 7, 3));
  camp().TransferItemFromStorage(remains, remains.GetFirstItemWithConfigId("wood"));

  // The 7 wood went to the camp, so only the sword and the 3 stone come back, and the sword
  // returns to the hand without another UseItem.
  hero()->Revive(50);
  EXPECT_THAT(StackSizes(inventory()), ElementsAre(1, 3));
  EXPECT_EQ(held(), "sword");
}

TEST_F(HeroTest, ASkillBorrowsTheHandsAndCoolsDownAcrossAResume) {
  actor().UseItem(Give("sword"));
  const auto cast = [&] {
    return hero()->commandReceiver->IssueCastSkillCommand(actor().activeSkill->data->config(), hero());
  };
  ASSERT_TRUE(cast());
  // The skill acts through a weapon of its own that becomes the active one for a while; the sword
  // must then return by itself.
  ASSERT_TRUE(AdvanceUntil([&] { return hero()->activeWeapon()->isSkill; }));
  ASSERT_TRUE(AdvanceUntil([&] { return hero()->activeWeapon()->weaponConfig->id == "sword"; }));
  EXPECT_EQ(PlayerSaveManager::Instance()->DailyCharacterSkillUsed(), 1);

  actor().activeSkill->SetRemainingCooldown(2);
  SaveAndResume();
  EXPECT_FALSE(cast());
  Advance(2.5);
  EXPECT_TRUE(cast());
}

}  // namespace
}  // namespace tide
