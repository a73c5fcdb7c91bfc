/*
 * Checks the texts, titles and visible areas that the item info view draws for weapons, placeable
 * units and plain items. The tests mostly fill a config by hand, pass it to one of the view's
 * setters and read the result back from the attribute cells. Several call a setter again on the
 * same view, so they also show that a new drawing replaces the earlier one.
 */
#include "game/ui/menus/items/item_info_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/ui/framework/attributes/game_element_info.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "support/screen_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

class ItemInfoTest : public ScreenTest {
 protected:
  ItemInfoTest() { view = Instantiate(Assets::LoadTemplate("ui/menus/shop_item_info"))->GetComponent<ItemInfoView>(); }

  IconCellContainer& cells() { return *view->attributeCellContainer; }
  // Hidden cells stay in the list, so an index names the same attribute whether or not its cell is
  // active.
  List<bool> Shown() {
    List<bool> shown;
    for (const Handle<SceneObject>& cell : cells().cells()) shown.Add(cell->activeSelf());
    return shown;
  }
  std::string TitleOf(int i) { return cells().GetCell<IconCell>(i)->GetComponent<GameElementInfo>()->titleKey; }

  Handle<ItemInfoView> view;
};

TEST_F(ItemInfoTest, AWeaponShowsItsFightingValuesAndHidesUnchangedMultipliers) {
  WeaponConfig spear;
  spear.attackType = "pierce";
  spear.damage = 14;
  spear.cooldownInterval = 2;
  spear.range = 2.4f;
  spear.durability = 30;
  // The range of 2.4 is drawn as the whole number "2", while the cooldown keeps one decimal. The
  // two multipliers are still at their defaults, which gives empty texts and hidden cells.
  view->SetEquipableValues(cells(), spear);
  EXPECT_THAT(cells().valueTexts, ElementsAre("14", "2.0s", "2", "30", "", ""));
  EXPECT_THAT(Shown(), ElementsAre(true, true, true, true, false, false));
  EXPECT_EQ(TitleOf(0), "ATTRIBUTE_ATTACKTYPE_PIERCE");
  EXPECT_EQ(TitleOf(1), "ATTRIBUTE_CD");

  // Both multipliers show their distance from 1: 1.25 for damage becomes a red "-25%", 1.1 for
  // speed a plain "10%".
  spear.damageMultiplier = 1.25f;
  spear.speedMultiplier = 1.1f;
  spear.attackType = "";
  view->SetEquipableValues(cells(), spear);
  EXPECT_EQ(cells().valueTexts[4], "<color=red>-25%</color>");
  EXPECT_EQ(cells().valueTexts[5], "10%");
  EXPECT_THAT(Shown(), ElementsAre(true, true, true, true, true, true));
  EXPECT_EQ(TitleOf(0), "ATTRIBUTE_DAMAGE") << "An empty attack type names no type";
}

// With two weapons the hit points stand alone. With one, damage and range follow, three cells in
// all, and the "12" comes from the game's own config for "forager_weapon".
TEST_F(ItemInfoTest, APlaceableUnitShowsItsWeaponOnlyWhenItHasExactlyOne) {
  EntityConfig tower;
  tower.hp = 250;
  tower.weaponIds = {"forager_weapon", "woodcutter_weapon"};
  view->SetEntityValues(cells(), tower);
  EXPECT_THAT(cells().valueTexts, ElementsAre("250"));
  EXPECT_EQ(TitleOf(0), "ATTRIBUTE_HP");
  tower.weaponIds = {"forager_weapon"};
  view->SetEntityValues(cells(), tower);
  ASSERT_EQ(cells().valueTexts.count(), 3);
  EXPECT_EQ(cells().valueTexts[1], "12");
  EXPECT_EQ(TitleOf(2), "ATTRIBUTE_RANGE");
  EXPECT_TRUE(view->infoButton->object()->activeSelf());
}

TEST_F(ItemInfoTest, FractionsReadWithTheLanguagesDecimalSign) {
  WeaponConfig sling;
  sling.damage = 7.5f;
  sling.cooldownInterval = 1.5f;
  EntityConfig hut;
  hut.hp = 120.5f;
  struct Case {
    const char* language;
    const char* cooldown;
    const char* hp;
    const char* damage;
  };
  for (const Case& c : {Case{"en", "1.5s", "120.5", "7.5"}, Case{"es", "1,5s", "120,5", "7,5"}}) {
    LocalizationManager::Instance()->SetLanguage(c.language);
    view->SetEquipableValues(cells(), sling);
    EXPECT_EQ(cells().valueTexts[1], c.cooldown) << c.language;
    // The weapon view rounds damage to a whole number, 7.5 to "8", whereas the unit view below
    // keeps the fraction. That is why the decimal sign of a damage value is tested through the
    // hut.
    EXPECT_EQ(cells().valueTexts[0], "8") << "whole values have no fraction to sign";
    view->SetEntityValues(cells(), hut);
    EXPECT_EQ(cells().valueTexts[0], c.hp) << c.language;
    // The view looks the weapon up by id, so the test has to change the shared config entry. It
    // puts the damage back right after drawing, before the expectation, so that neither the next
    // language nor a later reader meets the 7.5.
    const Ref<WeaponConfig> weapon = GameConfigManager::Instance()->weaponConfig["forager_weapon"];
    ASSERT_TRUE(weapon);
    const float damage = weapon->damage;
    weapon->damage = 7.5f;
    hut.weaponIds = {"forager_weapon"};
    view->SetEntityValues(cells(), hut);
    weapon->damage = damage;
    hut.weaponIds = {};
    EXPECT_EQ(cells().valueTexts[1], c.damage) << c.language;
  }
}

TEST_F(ItemInfoTest, AnItemOfNoKindShowsItsDescriptionAndTheInfoButtonSwitchesAreas) {
  SurvivalItemConfig shell;
  shell.id = "ledger_shell";
  shell.itemType = SurvivalItemType::Material;
  view->SetItemConfig(shell);
  EXPECT_TRUE(view->descScrollRect->object()->activeSelf());
  EXPECT_FALSE(view->attributeCellContainer->object()->activeSelf());
  EXPECT_FALSE(view->infoButton->object()->activeSelf());
  // The info button is hidden for such an item, so the handler is called directly instead of
  // tapping.
  view->HandleOnClickInfoAction();
  EXPECT_FALSE(view->descScrollRect->object()->activeSelf());
  EXPECT_TRUE(view->attributeCellContainer->object()->activeSelf());
}

}  // namespace
}  // namespace tide
