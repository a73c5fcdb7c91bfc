/*
 * Checks what the stage interface shows for selected entities: the info card, the hero's
 * inventory, the exchange with the camp, the hero card and the bars over buildings. Tests spawn
 * entities, select them or fill a popup directly, and compare what is shown with the entity's own
 * data. Selection leads through the panel to the preloaded popups, which stay reachable by key, so
 * being visible is asked separately from being found. Settle comes between a change and its check
 * wherever the interface needs time to catch up.
 */
#include "game/ui/stage/entity_panel.h"

#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/persistence/character_save_data.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_data.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/entities/entity_info_popup.h"
#include "game/ui/stage/entities/player_info_popup.h"
#include "game/ui/stage/entities/resource_mat_cell_container.h"
#include "game/ui/stage/entities/unit_attribute.h"
#include "game/ui/stage/hud/entity_hud.h"
#include "game/ui/stage/hud/entity_hud_panel.h"
#include "game/ui/stage/hud/hit_point_bar.h"
#include "game/ui/stage/hud/ui_skill_value_bar.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/ui/stage/inventory/inventory_cell_container.h"
#include "game/ui/stage/inventory/inventory_popup.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/records/entity_basic_data.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/units/unit.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

/// The stage interface over the flat test stage and its camp.
class EntityPanelTest : public StageTest, public ScreenDriver {
 protected:
  // Settling here lets the interface finish starting, so no test has to wait before its first
  // spawn.
  EntityPanelTest() : StageTest("screen_story"), ScreenDriver(static_cast<TestRun&>(*this)) { Settle(); }

  static SelectionManager& Selection() { return *SelectionManager::Instance(); }
  static PopupManager& Popups() { return *PopupManager::Instance(); }
  static EntityPanel& Panel() { return *UIPanelManager::Instance()->GetPanel<EntityPanel>(); }
  static bool Visible(const char* key) { return Popups().IsPreloadPopupVisible(key); }
  // The popup is found by its key whether or not it is visible, so a test can also fill the card
  // without selecting anything.
  static Handle<EntityInfoPopup> InfoPopup() {
    return Popups().GetPreloadPopup<EntityInfoPopup>(PopupManager::ENTITY_INFO_POPUP_KEY);
  }
  static Handle<InventoryPopup> Backpack() {
    return Popups().GetPreloadPopup<InventoryPopup>(PopupManager::BACKPACK_POPUP_KEY);
  }
  List<Handle<Unit>> LandHeroes(std::initializer_list<const char*> ids) {
    List<Handle<Unit>> heroes;
    float x = -6;
    // x is raised before it is used, so three heroes stand at -3, 0 and 3 in the order of their
    // ids, and that order is also the order of the returned list.
    for (const char* id : ids) heroes.Add(SpawnEntity<Unit>(id, {x += 3, 0, -2}, 0));
    Settle();
    return heroes;
  }
};

TEST_F(EntityPanelTest, ATreeAloneOpensItsCardButWhatIsPickedBesideAHeroLeavesTheInventory) {
  const Handle<Unit> hero = LandHeroes({"forager"})[0];
  const Handle<Entity> tree = SpawnEntity("oak", {6, 0, -6});
  Settle();

  Selection().SelectEntity(tree, true, true);
  Settle();
  EXPECT_TRUE(Visible(PopupManager::ENTITY_INFO_POPUP_KEY));
  EXPECT_EQ(InfoPopup()->TargetEntity(), tree);

  Selection().SelectEntity(hero, true, true);
  Settle();
  EXPECT_TRUE(Visible(PopupManager::BACKPACK_POPUP_KEY));
  EXPECT_EQ(Panel().activeUnit(), hero);
  const Handle<Entity> car = SpawnEntity("camp_car1", {-8, 0, -8}, 0);
  Settle();
  // With false as the second argument the car joins the selection and does not replace it, as the
  // check on the hero confirms. The inventory therefore has to stay in front, and the car gets no
  // card.
  Selection().SelectEntity(car, false, true);
  Settle();
  ASSERT_TRUE(hero->Selected());
  EXPECT_TRUE(Visible(PopupManager::BACKPACK_POPUP_KEY));
  EXPECT_FALSE(Visible(PopupManager::ENTITY_INFO_POPUP_KEY));

  Selection().DeselectEntity(hero);
  Settle();
  // An index of -1 means that no unit is active, and the panel must agree by holding none and
  // closing the inventory.
  EXPECT_EQ(CharacterControlManager::Instance()->activeUnitIndex, -1);
  EXPECT_FALSE(Panel().activeUnit());
  EXPECT_FALSE(Visible(PopupManager::BACKPACK_POPUP_KEY));
}

TEST_F(EntityPanelTest, TheArrowsStepThroughTheSelectedHeroesRoundTheEnds) {
  const List<Handle<Unit>> heroes = LandHeroes({"forager", "woodcutter", "fisher"});
  Selection().SelectAllEntities({heroes[0], heroes[1], heroes[2]}, true);
  Settle();
  ASSERT_TRUE(Backpack());
  const auto step = [&](int dir) {
    // The arrow's handler is called as the popup would call it, and the result is the new active
    // hero's place in the list, which makes the steps easy to compare.
    Panel().Inventory_ArrowButtonClicked(*Backpack(), dir);
    return heroes.IndexOf(Panel().activeUnit());
  };
  EXPECT_EQ(heroes.IndexOf(Panel().activeUnit()), 0);
  // A braced list evaluates its elements from left to right, so the three calls step in the
  // written order. Starting at 0, forward gives 1, 2 and then 0 past the end; backward gives 2, 1
  // and 0.
  EXPECT_EQ((List<int>{step(1), step(1), step(1)}), (List<int>{1, 2, 0}));
  EXPECT_EQ((List<int>{step(-1), step(-1), step(-1)}), (List<int>{2, 1, 0}));
  // The steps end where they began, and the popup's own info must name that hero too, not just the
  // panel.
  EXPECT_EQ(Backpack()->popupInfo.As<InventoryPopupInfo>()->unit, heroes[0]);
}

TEST_F(EntityPanelTest, ACardRefilledForAnotherEntityFollowsOnlyThatOne) {
  const Handle<Entity> first = SpawnEntity("oak", {6, 0, -6});
  const Handle<Entity> second = SpawnEntity("pine", {-6, 0, -6});
  Settle();
  Selection().SelectEntity(first, true, true);
  Settle();
  Selection().SelectEntity(second, true, true);
  Settle();
  ASSERT_EQ(InfoPopup()->TargetEntity(), second);

  // The card showed this tree earlier. If it still listened to it, the card would close now,
  // although it has been refilled for the second one.
  first->Disappear();
  Settle();
  EXPECT_TRUE(Visible(PopupManager::ENTITY_INFO_POPUP_KEY));
  second->Disappear();
  Settle();
  EXPECT_FALSE(Visible(PopupManager::ENTITY_INFO_POPUP_KEY));
}

TEST_F(EntityPanelTest, TheCardHeadsAYieldOnlyForWhatYieldsOrHolds) {
  const Handle<Entity> wreck = SpawnEntity("ruined_tower", {8, 0, -8}, 0), tree = SpawnEntity("oak", {-6, 0, -6});
  Settle();
  Selection().SelectEntity(wreck, true, true);
  Settle();
  ASSERT_TRUE(Visible(PopupManager::ENTITY_INFO_POPUP_KEY));
  // The missing heading means something only if the card is really open for the wreck, so both
  // facts are asserted first.
  ASSERT_EQ(InfoPopup()->TargetEntity(), wreck);
  EXPECT_FALSE(Shows(LocalizationManager::Localize("entity_info_yield")));
  Selection().SelectEntity(tree, true, true);
  Settle();
  EXPECT_TRUE(Shows(LocalizationManager::Localize("entity_info_yield")));
}

TEST_F(EntityPanelTest, TheCardIsAsTallAsWhatItHoldsWithTheYieldRowOnlyForWhatYields) {
  const Handle<Entity> tree = SpawnEntity("oak", {6, 0, -6});
  const Handle<Entity> wall = SpawnEntity("palisade", {0, 0, -8}, 0);
  Settle();
  Selection().SelectEntity(tree, true, true);
  Settle();
  ASSERT_TRUE(Visible(PopupManager::ENTITY_INFO_POPUP_KEY));
  EntityInfoPopup& card = *InfoPopup();
  // The rectangle is measured anew on each call and kept by value, so the one taken with the yield
  // row can be compared with a later one from the same frame.
  const auto rectOf = [&](std::string_view path) { return RectTransform::Of(*card.object()->Find(path))->worldRect(); };
  // The parent holds the whole yield row, so its state tells whether the row as such is shown.
  const Handle<SceneObject> yield = card.resourceInfo->object()->parent();

  ASSERT_TRUE(yield->activeInHierarchy()) << "a tree yields wood";
  const Rect withYield = rectOf("Frame");
  EXPECT_GE(RectTransform::Of(*yield)->worldRect().y, withYield.y) << "the yield row lies on the card";

  // The open card is refilled in place, without a new selection. It must settle before it is
  // measured, since the height depends on the rows that remain.
  card.SetEntity(wall);
  Settle();
  EXPECT_FALSE(yield->activeSelf());
  const Rect plain = rectOf("Frame");
  const Rect portrait = rectOf("Frame/Body/Portrait");
  EXPECT_LT(plain.height, withYield.height);
  // The difference is the gap between the lower edges of card and portrait. It would grow if the
  // hidden row still took up room.
  EXPECT_LT(portrait.y - plain.y, portrait.height / 2) << "no empty room under the portrait";
}

TEST_F(EntityPanelTest, TheCardShowsABuildingSitesFutureAndACreaturesValues) {
  EntityFactory::Default()->CreateConstruction("build_stone_wall", {6, 0, -6});
  // The site carries the row "construction", not that of the wall it will become, so it is found
  // by that row name.
  const Handle<Entity> site = EntitiesOfRow("construction")[0];
  EntityInfoPopup& card = *InfoPopup();
  card.SetEntity(site);
  UIResourceManager& icons = *UIResourceManager::Instance();
  const Ref<EntityConfig> wallRow = GameConfigManager::Instance()->entityConfig["stone_wall"];
  ASSERT_TRUE(wallRow);
  EXPECT_EQ(card.iconImage->sprite(), icons.GetEntityIcon(wallRow->entityIcon));
  // The site's own icon has to differ from the wall's, or the check above could pass with the
  // wrong row.
  EXPECT_NE(card.iconImage->sprite(), icons.GetEntityIcon(site->entityConfig()->entityIcon));

  const Handle<Unit> wolf = SpawnEntity<Unit>("wolf", {-6, 0, -6}, 1);
  wolf->hitPoint()->SetValue(10.4f);
  card.SetEntity(wolf);
  // The cell is fetched again on each call, so the checks hold for whatever the card shows after
  // its latest refill.
  const auto row = [&](UIResourceManager::UnitAttributeIndex index) {
    return card.attValues->GetAttCell(static_cast<int>(index));
  };
  using Index = UIResourceManager::UnitAttributeIndex;
  EXPECT_EQ(row(Index::HP)->valueText->text(), "11");
  for (const Index index : {Index::ATK, Index::SPEED, Index::RANGE}) {
    EXPECT_TRUE(row(index)->object()->activeSelf()) << GetName(index);
  }
  wolf->hitPoint()->SetValue(10.6f);
  EXPECT_EQ(row(Index::HP)->valueText->text(), "10");

  const Handle<Entity> wall = SpawnEntity("palisade", {0, 0, -8}, 0);
  card.SetEntity(wall);
  // A wall has hit points but neither attack nor speed, so the rows that the wolf needed must be
  // switched off when the same card is refilled.
  EXPECT_TRUE(row(Index::HP)->object()->activeSelf());
  EXPECT_FALSE(row(Index::ATK)->object()->activeSelf());
  EXPECT_FALSE(row(Index::SPEED)->object()->activeSelf());
  // The wolf is no longer on the card. A listener left over from it would write its 5 over the
  // wall's value.
  wolf->hitPoint()->SetValue(5);
  EXPECT_EQ(row(Index::HP)->valueText->text(), std::to_string(CeilToInt(wall->hitPoint()->value())))
      << "the wolf's listeners were let go";
}

TEST_F(EntityPanelTest, AHeldStackIsDeletedFromWhereItWasHeldEvenAfterTheListHasChanged) {
  const Handle<Unit> hero = LandHeroes({"forager"})[0];
  SurvivalActorInventory& bag = *hero->survivalActor->inventory;
  bag.AddItem("wood", 3);
  bag.AddItem("stone", 2);
  Selection().SelectEntity(hero, true, true);
  Settle();
  const Handle<InventoryCellContainer> list = Backpack()->Inventory();
  // Places are searched afresh each time because they shift when a stack goes, and -1 stands for
  // an item that is not listed.
  const auto indexOf = [&](const std::string& id) {
    for (int i = 0; i < list->GetItemCount(); ++i) {
      if (list->GetItemData(i)->itemConfigId == id) return i;
    }
    return -1;
  };
  ASSERT_GE(indexOf("stone"), 0);
  Panel().Inventory_CellButtonHeld(*Backpack(), indexOf("stone"), 0);
  Settle();
  EXPECT_TRUE(Shows(LocalizationManager::Localize("stone_name")));

  // A negative amount takes items away, and 3 - 3 leaves no wood, so its entry vanishes. If wood
  // stood at 0 and stone at 1, stone is now at 0 and the index given when it was held is stale.
  // The deletion must still hit the stone.
  bag.AddItem("wood", -3);
  Settle();
  ASSERT_EQ(indexOf("wood"), -1);
  TapOn("Delete");
  EXPECT_EQ(bag.GetItemQuantity("stone"), 0);
  EXPECT_FALSE(Shows(LocalizationManager::Localize("stone_name")));
}

TEST_F(EntityPanelTest, InTheExchangeViewATapOnTheHeldWeaponMovesItToTheCampAtOnce) {
  const Handle<Unit> hero = LandHeroes({"forager"})[0];
  SurvivalActorBehaviour& actor = *hero->survivalActor;
  actor.inventory->AddItem("axe", 1);
  const auto weapon = actor.inventory->GetFirstItemWithConfigId("axe").As<SurvivalWeaponData>();
  // The weapon must really be in hand before the exchange opens, or the tap would only move a
  // stored item.
  actor.EquipWeapon(weapon, true, false);
  ASSERT_EQ(actor.equippedWeapon(), weapon);
  Selection().SelectEntity(hero, true, true);
  Settle();
  InGameMenuControl::Instance()->OpenExtraStorageInventory(SurvivalMainCamp::Instance(), {});
  Settle();
  ASSERT_TRUE(Visible(PopupManager::EXINVENTORY_POPUP_KEY));
  const Handle<InventoryCellContainer> list = Backpack()->Inventory();
  int index = -1;
  for (int i = 0; i < list->GetItemCount(); ++i) {
    // The match is by the item's own id, as its config id would be the same for any other axe.
    if (list->GetItemData(i)->id == weapon->id) index = i;
  }
  ASSERT_GE(index, 0) << "the held weapon is listed";
  // The camp may own axes already, so the count before the tap is the base for the expected gain
  // of one.
  const float inCamp = SurvivalMainCamp::Instance()->GetItemQuantity("axe");

  Panel().Inventory_CellButtonClicked(*Backpack(), index, 0);
  Settle();
  // The check asks only that this weapon is no longer held, and leaves open whether the hand is
  // empty or holds another.
  EXPECT_NE(actor.equippedWeapon(), weapon);
  EXPECT_EQ(SurvivalMainCamp::Instance()->GetItemQuantity("axe"), inCamp + 1);
  EXPECT_FALSE(actor.inventory->GetItemData().Contains(weapon));
}

TEST_F(EntityPanelTest, AfterAResumeAHurtBuildingsBarIsThereWithoutEasingIn) {
  // Only the id is kept, and the building is looked up by it again after the resume, so no handle
  // from before has to stay valid.
  const std::string id = SpawnEntity("palisade", {-2, 0, -4}, 0)->id();
  Settle();
  FindEntity(id)->hitPoint()->SetValue(FindEntity(id)->hitPoint()->maxValue() / 4);
  SaveAndResume();
  Handle<EntityHUD> hud;
  for (const Handle<EntityHUD>& each : EntityHudPanel::Find()->GetComponentsInChildren<EntityHUD>(true)) {
    if (each->FollowTransform && each->FollowTransform->GetComponentInParent<Entity>() == FindEntity(id)) hud = each;
  }
  ASSERT_TRUE(hud);
  EXPECT_FLOAT_EQ(hud->hitPointBar->HpGroupAlpha(), 1);
  // In play the fade image trails behind a loss. After a resume it must already stand at the saved
  // quarter, with the bar fully visible and no time advanced in the test.
  EXPECT_FLOAT_EQ(hud->hitPointBar->hitPointFillFadeImage->fillAmount(), 0.25f);
}

TEST_F(EntityPanelTest, TheHerosModelOnTheHeroCardHoldsTheToolInHand) {
  const Handle<Unit> hero = LandHeroes({"forager"})[0];
  SurvivalActorBehaviour& actor = *hero->survivalActor;
  actor.inventory->AddItem("axe", 1);
  actor.EquipWeapon(actor.inventory->GetFirstItemWithConfigId("axe").As<SurvivalWeaponData>(), true, true);
  const auto info = MakeRef<PlayerInfoPopupInfo>();
  info->survivalActor = hero->survivalActor;
  const Handle<PlayerInfoPopup> card = Popups().ShowPopup<PlayerInfoPopup>("PlayerInfoPopup", info);
  ASSERT_TRUE(card);
  Settle();
  const Handle<SceneObject> hand = card->charModelContainer->FindRecursive("items");
  ASSERT_TRUE(hand);
  // Exactly one child is expected, so a tool left over or added twice would be noticed as well as
  // a missing one.
  ASSERT_EQ(hand->childCount(), 1);
  EXPECT_TRUE(hand->GetChild(0)->activeInHierarchy());
  EXPECT_EQ(hand->GetChild(0)->layer(), Layers::IndexOf("UI")) << "seen by the card's camera only";

  // A tap on another tool in the card's bag puts that one in the model's hand at once, in place of the first.
  actor.inventory->AddItem("pickaxe", 1);
  // The pickaxe was added while the card was open, so the list is reloaded before its place is
  // searched.
  card->inventory->ReloadCell();
  int pickaxe = -1;
  for (int i = 0; i < card->inventory->GetItemCount(); ++i) {
    if (card->inventory->GetItemData(i)->itemConfigId == "pickaxe") pickaxe = i;
  }
  ASSERT_GE(pickaxe, 0);
  card->inventory->CellButtonClicked.Invoke(pickaxe, 0);
  Settle();
  ASSERT_EQ(actor.equippedWeapon()->itemConfigId, "pickaxe");
  // The hand is looked up again and not reused, because changing the tool may have replaced the
  // model.
  const Handle<SceneObject> newHand = card->charModelContainer->FindRecursive("items");
  ASSERT_TRUE(newHand);
  ASSERT_EQ(newHand->childCount(), 1);
  const Handle<SceneObject> pickaxeModel =
      AssetBundleManager::Instance()->LoadTemplate(actor.equippedWeapon()->weaponConfig()->weaponModel);
  ASSERT_TRUE(pickaxeModel);
  // Only the beginning of the name is compared, since an instance may carry more after its
  // template's name.
  EXPECT_TRUE(newHand->GetChild(0)->name().starts_with(pickaxeModel->name())) << newHand->GetChild(0)->name();
  EXPECT_TRUE(newHand->GetChild(0)->activeInHierarchy());
  EXPECT_EQ(newHand->GetChild(0)->layer(), Layers::IndexOf("UI"));
}

TEST_F(EntityPanelTest, TheHeroCardShowsSkillsAndTakesUpATappedWeapon) {
  const Handle<Unit> hero = LandHeroes({"cook"})[0];
  SurvivalActorBehaviour& actor = *hero->survivalActor;
  actor.inventory->AddItem("axe", 1);
  actor.inventory->AddItem("wood", 2);
  const auto info = MakeRef<PlayerInfoPopupInfo>();
  info->survivalActor = hero->survivalActor;
  const Handle<PlayerInfoPopup> card = Popups().ShowPopup<PlayerInfoPopup>("PlayerInfoPopup", info);
  ASSERT_TRUE(card);
  Settle();
  const Ref<CharacterSaveData> character = actor.actorProfile()->characterData();
  // A cell counts as lit when its colour equals the bar's own onColor, so the count does not
  // depend on which cells are lit.
  const auto lit = [](const UISkillValueBar& bar) {
    return bar.cells.CountIf([&](const Handle<Image>& cell) { return cell->color() == bar.onColor; });
  };
  EXPECT_EQ(card->gatheringValue->cells.count(), 100);
  EXPECT_EQ(lit(*card->gatheringValue), character->cookingStat() * 5);
  // Each point of the stat lights five cells: a craftingStat of 8 would light 40.
  EXPECT_EQ(lit(*card->craftingValue), character->craftingStat() * 5);
  EXPECT_EQ(lit(*card->combatValue), character->combatStat() * 5);

  int axe = -1;
  for (int i = 0; i < card->inventory->GetItemCount(); ++i) {
    if (card->inventory->GetItemData(i)->itemConfigId == "axe") axe = i;
  }
  ASSERT_GE(axe, 0);
  // The list's click event is raised directly with the axe's place, which takes the same route as
  // a tap on the cell.
  card->inventory->CellButtonClicked.Invoke(axe, 0);
  Settle();
  // The axe would take the place of the cook's own weapon: asked first, and nothing changes before the answer.
  EXPECT_TRUE(Shows(LocalizationManager::Localize("msg_swap_held_title")));
  EXPECT_FALSE(actor.equippedWeapon());
  // The answer lets the swap go ahead, and only now may the axe count as equipped and its icon
  // appear on the card.
  TapText(LocalizationManager::Localize("msg_swap_take"));
  ASSERT_TRUE(actor.equippedWeapon());
  EXPECT_EQ(actor.equippedWeapon()->itemConfigId, "axe");
  EXPECT_TRUE(card->toolIconImage->enabled());
  EXPECT_EQ(card->ToolIcon(),
            UIResourceManager::Instance()->GetIcon(actor.equippedWeapon()->weaponConfig()->itemSpriteName));

  // The cook's model stands under the card's container, and its camera draws only while the card shows: a closed
  // card is either gone or keeps its camera off.
  ASSERT_TRUE(card->charModelContainer);
  ASSERT_TRUE(card->charModelCamera);
  EXPECT_EQ(card->charModelContainer->childCount(), 1);
  EXPECT_TRUE(card->charModelCamera->enabled());
  Popups().HidePopup(card);
  Settle();
  // Each handle is tested before the next is reached through it, because hiding may have destroyed
  // the card or its camera.
  EXPECT_FALSE(card && card->charModelCamera && card->charModelCamera->enabled());
}

}  // namespace
}  // namespace tide
