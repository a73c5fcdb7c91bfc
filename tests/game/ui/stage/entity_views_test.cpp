/*
 * Checks two stage popups through the widgets a player would read: the texts of a hunger overview
 * and the cell colours of a skill bar. Each test shows its popup through the PopupManager on a HUD
 * canvas that the fixture puts in first. The overview test sets the upkeep modifier and fills the
 * info object before showing the popup, because it reads the texts straight afterwards without
 * advancing time.
 */
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/camp/camp_test.h"
#include "game/ui/framework/cells/icon_array_cell.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/stage/entities/actor_stat_popup.h"
#include "game/ui/stage/hud/ui_skill_value_bar.h"
#include "game/ui/stage/status/hunger_overview_popup.h"

namespace tide {
namespace {

class EntityViewsTest : public CampTest {
 protected:
  EntityViewsTest() {
    Instantiate(Assets::LoadTemplate("hud/hud_canvas"));
    Advance(0.1);
  }

  static std::string TextOf(Handle<Text> text) { return text->text(); }
};

TEST_F(EntityViewsTest, TheHungerOverviewSumsHeroesAndKindsOfBuilding) {
  // A modifier of 0.5 adds half to each upkeep: 1.5 becomes 2.25 and 2.0 becomes 3, so the team
  // total is 5.25.
  Stage().StageGlobalBuff().upkeepConsumptionModifier = 0.5f;
  const auto info = MakeRef<HungerOverviewPopupInfo>();
  for (const float upkeep : {1.5f, 2.0f}) {
    const Handle<Unit> hero = SpawnHero({upkeep * 2, 0, 0});
    hero->SetUpkeep(upkeep);
    info->characters.Add(hero);
  }
  // A campfire stands between the palisades, so grouping only neighbouring entries would give
  // three cells instead of two. Three palisades at 1.5 each make 4.5, the campfire adds 1.5 for a
  // total of 6, and the team's 5.25 brings the grand total to 11.25.
  for (const auto& [row, x] : {std::pair{"palisade", 4}, {"campfire", 8}, {"palisade", 12}, {"palisade", 16}}) {
    const Handle<Entity> building = SpawnEntity(row, {static_cast<float>(x), 0, 6}, 0);
    building->SetUpkeep(1);
    info->buildings.Add(building);
  }

  const Handle<HungerOverviewPopup> popup =
      PopupManager::Instance()->ShowPopup<HungerOverviewPopup>("HungerOverviewPopup", info);
  ASSERT_TRUE(popup);
  const IconCellContainer& team = *popup->teamItemsContainer;
  ASSERT_EQ(team.cells().count(), 2);
  EXPECT_EQ(team.GetCell<IconCell>(0)->valueText->text(), "2.25");
  EXPECT_EQ(team.GetCell<IconCell>(1)->valueText->text(), "3");
  EXPECT_EQ(TextOf(popup->teamTotalText), "5.25");

  const IconArrayCellContainer& buildings = *popup->buildingItemsContainer;
  ASSERT_EQ(buildings.cells().count(), 2);
  const auto cell = [&](int i) { return buildings.GetCell<IconArrayCell>(i); };
  EXPECT_EQ(cell(0)->valueTexts[0]->text(), "4.5");
  EXPECT_EQ(cell(0)->valueTexts[1]->text(), "X3");
  EXPECT_EQ(cell(1)->valueTexts[1]->text(), "X1");
  EXPECT_EQ(TextOf(popup->buildingTotalText), "6");
  EXPECT_EQ(TextOf(popup->grandTotalText), "11.25");
}

TEST_F(EntityViewsTest, ASkillBarLightsWholeCellsAndGrowsOrShrinksToItsMaximum) {
  const auto info = MakeRef<ActorStatPopupInfo>();
  const Handle<ActorStatPopup> popup = PopupManager::Instance()->ShowPopup<ActorStatPopup>("ActorStatPopup", info);
  ASSERT_TRUE(popup);
  UISkillValueBar& bar = *popup->gatheringValue;
  // Counts by colour, so a cell that exists but is unlit does not count.
  const auto lit = [&] {
    return bar.cells.CountIf([&](const Handle<Image>& cell) { return cell->color() == bar.onColor; });
  };

  bar.Setup(35, 100, 1);
  EXPECT_EQ(bar.cells.count(), 100);
  EXPECT_EQ(lit(), 35);
  EXPECT_EQ(bar.cells[34]->color(), bar.onColor);

  // At 2 points a cell, 7.9 fills 3.95 cells; the part cell stays dark and three are lit.
  bar.Setup(7.9f, 10, 2);
  EXPECT_EQ(lit(), 3);
  // Index 3 is the last cell left when the maximum drops to 4, so comparing handles shows that
  // shrinking keeps the existing cells instead of building new ones.
  const Handle<Image> kept = bar.cells[3];
  bar.SetMaxValue(4);
  EXPECT_EQ(bar.cells.count(), 4);
  EXPECT_EQ(bar.cells[3], kept);
  bar.SetMaxValue(10);
  EXPECT_EQ(bar.cells.count(), 10);
  // Growing back must leave the regained cells active, and must not light any of them.
  EXPECT_TRUE(bar.cells[9]->object()->activeSelf());
  EXPECT_EQ(lit(), 3);
}

}  // namespace
}  // namespace tide
