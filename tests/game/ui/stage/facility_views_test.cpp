/*
 * Checks two views of a production facility: the upgrade page, which compares its level with the
 * next, and the information popup, which shows its queue beside values of the base. The tests
 * spawn a base or a single workbench, let frames run so that the EntityManager can name the
 * facilities, hand one to the view and read the resulting labels, cells and buttons. The page is
 * built on first use and kept for the rest of the test, while the popup is shown again and again
 * under one key and must let go of the facility it showed before.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/attributes/attribute_view.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/stage/building/upgrade_facility_info_view.h"
#include "game/ui/stage/entities/entity_popup_info.h"
#include "game/ui/stage/entities/facility_info_popup.h"
#include "game/ui/stage/entities/unit_attribute.h"
#include "game/ui/stage/production/cooking_popup.h"
#include "game/ui/stage/production/crafting_popup.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"
#include "support/stage_test.h"

namespace tide {
namespace {

class FacilityViewsTest : public StageTest {
 protected:
  // The base level is stored before a test spawns anything; a test that needs another level sets
  // it again before its own spawn.
  FacilityViewsTest() : StageTest("command_stage") { StageDataManager::Instance()->SetBaseLevel(1); }

  // Searches the children too, since the facility component need not sit on the entity's own
  // object.
  static Handle<SurvivalProductionFacility> FacilityOf(Handle<Entity> entity) {
    return entity->object()->GetComponentInChildren<SurvivalProductionFacility>();
  }
  // Keeps only the labels whose object is named "Value", so captions and other texts of the same
  // view do not mix into the compared list.
  static List<std::string> Values(const IconAttributeView& view) {
    List<std::string> values;
    for (const Handle<Text>& label : view.GetComponentsInChildren<Text>()) {
      if (label->object()->name() == "Value") values.Add(label->text());
    }
    return values;
  }
  // Runs two frames after the spawn, before the tests ask the EntityManager for the facilities
  // that belong to the base.
  Handle<Entity> SpawnBase(const std::string& rowId = "base_station1") {
    const Handle<Entity> base = SpawnEntity(rowId, {}, 0);
    RunFrames(2);
    return base;
  }
  // Instantiates the page on the first call and returns the same one later, so a test can call
  // Page() repeatedly without losing what SetFacilityInfo gave it.
  UpgradeFacilityInfoView& Page() {
    if (!page_)
      page_ = Instantiate(Assets::LoadTemplate("hud/upgrade_page"))->GetComponentInChildren<UpgradeFacilityInfoView>();
    return *page_;
  }

  Handle<UpgradeFacilityInfoView> page_;
};

TEST_F(FacilityViewsTest, TheUpgradePageComparesTheLevelsAndPreviewsTheNext) {
  SpawnBase();
  const Handle<SurvivalProductionFacility> base = FacilityOf(EntityManager::Instance()->TransformationFacility());
  Page().SetFacilityInfo(SurvivalMainCamp::Instance(), base, {});
  RunFrames(1);
  // Each text sets the present value against the next; the first is the level, here 1 going to 2.
  EXPECT_EQ(Values(*Page().upgradeSpecs), (List<std::string>{"1 > 2", "800 > 1400", "2 > 3"}));
  EXPECT_TRUE(Page().upgradeBtn->object()->activeSelf());
  EXPECT_TRUE(Page().buttonInteractable()) << "the page does not check the store";

  const int all = Page().allUnlockRecipeCellContainer->GetNumberOfCell();
  // There must be more unlocks than slots, or the shortened list and the detail button would not
  // come into play.
  ASSERT_GT(all, Page().maxUnlockRecipesDisplaySlot);
  EXPECT_EQ(Page().unlockRecipeCellContainer->GetNumberOfCell(), Page().maxUnlockRecipesDisplaySlot);
  EXPECT_TRUE(Page().detailBtn->object()->activeSelf());
  const List<int>& groups = Page().allUnlockRecipeCellContainer->groupSizes;
  ASSERT_EQ(groups.count(), 3) << "crafting, cooking and buildings";
  // The group sizes have to account for every cell of the full list, with none left over or
  // counted twice.
  EXPECT_EQ(groups[0] + groups[1] + groups[2], all);
  Page().detailBtn->onClick.Invoke();
  EXPECT_TRUE(Page().allUnlockRecipeCellContainer->object()->activeSelf());
  Page().detailBGCloseBtn->onClick.Invoke();
  EXPECT_FALSE(Page().allUnlockRecipeCellContainer->object()->activeSelf());

  // Under way, the upgrade cannot be started again.
  const Ref<FacilityUpgradeConfig> upgrade = base->GetUpgrade();
  // The ingredients go into the camp first, because the queue takes the upgrade from that store.
  SurvivalMainCamp::Instance()->AddItemCollection(upgrade->ingredients);
  ASSERT_TRUE(base->AddRecipeToQueue(upgrade, SurvivalMainCamp::Instance()));
  // The page is given its facility again before the button is read, so the check does not depend
  // on the page noticing the queue by itself.
  Page().SetFacilityInfo(SurvivalMainCamp::Instance(), base, {});
  EXPECT_FALSE(Page().buttonInteractable());
}

TEST_F(FacilityViewsTest, AFacilityAtItsLastLevelShowsItsLevelOnly) {
  StageDataManager::Instance()->SetBaseLevel(3);
  SpawnBase("base_station3");
  const Handle<SurvivalProductionFacility> workshop = FacilityOf(EntityManager::Instance()->CraftingFacility());
  // Having no upgrade is what marks the last level. The page then has nothing to compare, so it
  // writes "3" alone instead of a pair and hides the button and the requirements.
  ASSERT_FALSE(workshop->GetUpgrade());
  Page().SetFacilityInfo(SurvivalMainCamp::Instance(), workshop, {});
  RunFrames(1);
  EXPECT_EQ(Values(*Page().upgradeSpecs), (List<std::string>{"3"}));
  EXPECT_FALSE(Page().upgradeBtn->object()->activeSelf());
  EXPECT_FALSE(Page().upgradeRequirements->object()->activeSelf());
}

TEST_F(FacilityViewsTest, BackClosesThePageFirstAndThenCallsBackOnce) {
  PlayerSaveManager::Instance()->SetTutorialPassed(true);
  int calls = 0;
  UpgradeFacilityInfoView& page = Page();
  page.onClickBack = {&page, [&calls] { ++calls; }};
  page.backBtn->onClick.Invoke();
  EXPECT_EQ(calls, 0) << "not before the page has closed";
  // One second is enough for the closing animation, which ends with the content's vertical scale
  // at 0. The counter must then stand at exactly 1.
  Advance(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(page.animationContent->localScale().y, 0);
}

TEST_F(FacilityViewsTest, TheInfoPopupFollowsOneFacilityAndTheBasesValues) {
  SpawnBase();
  const EntityManager& registry = *EntityManager::Instance();
  const auto show = [](Handle<Entity> entity) {
    const auto info = MakeRef<EntityActionPopupInfo>();
    info->entity = entity;
    return PopupManager::Instance()->ShowPopup<FacilityInfoPopup>(PopupManager::FACILITY_INFO_POPUP_KEY, info);
  };
  // This handle is read after every later call to `show`, whose own results are dropped, so the
  // popup must be one reused instance and not a new one for each facility.
  const Handle<FacilityInfoPopup> popup = show(registry.CraftingFacility());
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->productionQueueCellContainer.Is<CraftingQueueCellContainer>());
  EXPECT_EQ(popup->baseStation, registry.BaseStation());
  EXPECT_GT(popup->attValues->attributeCellContainer->GetNumberOfCell(), 0);

  // Fetched before the popup moves on, so that the test can look at the facility it has left.
  const Handle<SurvivalProductionFacility> workshop = FacilityOf(registry.CraftingFacility());
  show(registry.CookingFacility());
  RunFrames(1);
  // Read again from the popup after the switch, because the crafting list has been replaced by a
  // container of another type. Finding a single container below the popup shows that the old one
  // is gone.
  const Handle<ProductionFacilityQueueCellContainer> queue = popup->productionQueueCellContainer;
  EXPECT_TRUE(queue.Is<CookingQueueCellContainer>());
  EXPECT_EQ(popup->object()->GetComponentsInChildren<ProductionFacilityQueueCellContainer>().count(), 1);
  EXPECT_TRUE(queue->cellTemplate) << "the new list keeps the cell template";
  // A subscription is identified by the popup together with its method. If it stayed on the
  // workshop, changes in the workshop's queue would go on resetting the progress of a popup that
  // shows the kitchen.
  EXPECT_FALSE(workshop->OnQueueChanged.Contains({popup.get(), &FacilityInfoPopup::HandleOnResetProgress}));
  EXPECT_EQ(popup->facility, FacilityOf(registry.CookingFacility()));

  show(registry.MainCamp());
  // The camp brings no container of its own, so the cooking list stays in place and has to be
  // emptied.
  EXPECT_EQ(queue->cells().count(), 0) << "the camp has no queue";
  EXPECT_FALSE(popup->facility);
}

TEST_F(FacilityViewsTest, WithoutABaseTheInfoPopupShowsNoValues) {
  const Handle<Entity> workbench = SpawnEntity("crafting_facility1", {}, 0);
  RunFrames(2);
  // Confirms the premise: the workbench was spawned alone, so the popup has no base to take values
  // from. It must still open, show no cells and hold its facility.
  ASSERT_FALSE(EntityManager::Instance()->BaseStation());
  const auto info = MakeRef<EntityActionPopupInfo>();
  info->entity = workbench;
  const Handle<FacilityInfoPopup> popup =
      PopupManager::Instance()->ShowPopup<FacilityInfoPopup>(PopupManager::FACILITY_INFO_POPUP_KEY, info);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->attValues->attributeCellContainer->cells().count(), 0);
  EXPECT_EQ(popup->facility, FacilityOf(workbench));
}

}  // namespace
}  // namespace tide
