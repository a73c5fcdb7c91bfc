/*
 * Checks the displays that hang over buildings, kitchens, the camp and a fallen hero's remains.
 * The tests spawn entities, look up the display that follows each one, drive it through selection,
 * production queues, camp items or elapsed time, and then read its buttons, images and position.
 * Many of them also ask whether the display still needs to follow its entity, which holds only
 * while it has something to show. The HUD canvas has to exist before a display can be looked up,
 * so the fixture creates it first.
 */
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "game/camp/camp_test.h"
#include "game/data/entities/entity_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/ui/framework/bubbles/ui_bubble.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/hud/cooking_facility_hud.h"
#include "game/ui/stage/hud/entity_hud_panel.h"
#include "game/ui/stage/hud/hit_point_bar.h"
#include "game/ui/stage/hud/hud_action.h"
#include "game/ui/stage/hud/main_camp_hud.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/selection_manager.h"

namespace tide {
namespace {

class FacilityHudTest : public CampTest {
 protected:
  FacilityHudTest() {
    Instantiate(Assets::LoadTemplate("hud/hud_canvas"));
    Advance(0.1);
  }

  // A display follows a transform that may lie below the entity's root, so the match climbs from
  // that transform to the Entity that owns it. Displays that follow nothing are skipped, the first
  // match wins, and null comes back when there is none, which is why the tests assert the handle
  // before using it.
  template <class T = FacilityHUD>
  static Handle<T> HudOf(Handle<Entity> entity) {
    for (const Handle<T>& hud : EntityHudPanel::Find()->GetComponentsInChildren<T>(true)) {
      if (hud->FollowTransform && hud->FollowTransform->template GetComponentInParent<Entity>() == entity) return hud;
    }
    return nullptr;
  }
  // Goes by activity in the hierarchy, so an action whose own flag is on but whose parent is
  // hidden counts as not shown. Names keep the order of the display's action list.
  static List<std::string> ShownActions(const EntityHUD& hud) {
    List<std::string> names;
    for (const Handle<HUDAction>& action : hud.actions) {
      if (action->object()->activeInHierarchy()) names.Add(action->object()->name());
    }
    return names;
  }
  static Vec2 PlaceOf(const HUDAction& action) { return action.CacheRectTransform()->anchoredPosition(); }
};

TEST_F(FacilityHudTest, AWorkbenchsFanOpensWithTheSelectionAndLeavesOnlyItsProgressBehind) {
  SpawnBase();
  const Handle<Entity> bench = Registry().CraftingFacility();
  const Handle<FacilityHUD> hud = HudOf(bench);
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->object()->name(), bench->entityConfigId());
  ASSERT_EQ(hud->actions.count(), 2);
  EXPECT_EQ(hud->actions[1]->object()->name(), "Crafting");
  EXPECT_TRUE(ShownActions(*hud).empty());
  // With no selection and no progress nothing is visible, so there is no position to keep up to
  // date.
  EXPECT_FALSE(hud->ShouldUpdatePosition());

  SelectionManager::Instance()->SelectEntity(bench, true, true);
  EXPECT_TRUE(hud->selectCircleImage->enabled());
  EXPECT_EQ(ShownActions(*hud).count(), 2);
  // The fan pairs by index: action i goes to point i.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(PlaceOf(*hud->actions[i]), hud->actionButtonPoints[i]);

  // The recipe is queued while the bench is still selected, so that closing the fan has a running
  // progress to leave behind.
  Camp()->AddItem("wood", 10);
  ASSERT_TRUE(bench->GetComponent<SurvivalProductionFacility>()->AddRecipeToQueue(Tables().craftingConfig["craft_club"],
                                                                                  Camp()));
  SelectionManager::Instance()->DeselectEntity(bench);
  EXPECT_FALSE(hud->selectCircleImage->enabled());
  EXPECT_EQ(ShownActions(*hud), List<std::string>{"Crafting"});
  // Left alone, the crafting action moves from its fan point to the centre of the display.
  EXPECT_EQ(PlaceOf(*hud->actions[1]), Vec2::zero);
  EXPECT_TRUE(hud->ShouldUpdatePosition());
}

TEST_F(FacilityHudTest, AnActionThatTheTemplateGivesNoPointKeepsItsPlaceWhenTheFanOpens) {
  SpawnBase();
  const Handle<Entity> bench = Registry().CraftingFacility();
  const Handle<FacilityHUD> hud = HudOf(bench);
  ASSERT_TRUE(hud);
  ASSERT_EQ(hud->actions.count(), 2);
  while (hud->actionButtonPoints.count() > 1) hud->actionButtonPoints.RemoveAt(1);
  // Read before the selection, because the test compares the place of the action before and after
  // the fan opens. One point is left for two actions, so index 1 has none.
  const Vec2 crafting = PlaceOf(*hud->actions[1]);

  SelectionManager::Instance()->SelectEntity(bench, true, true);
  EXPECT_EQ(ShownActions(*hud).count(), 2);
  EXPECT_EQ(PlaceOf(*hud->actions[0]), hud->actionButtonPoints[0]);
  EXPECT_EQ(PlaceOf(*hud->actions[1]), crafting);
}

TEST_F(FacilityHudTest, TheCampsBubbleShowsOneItemAStepAndOnlyWhileTheCampIsInView) {
  SpawnBase();
  const Handle<MainCampHUD> hud = HudOf<MainCampHUD>(Registry().MainCamp());
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->actions[0]->object()->name(), "MainCamp");
  const AddResBubble& bubble = *hud->addRes;
  const auto icon = [](const std::string& item) {
    return UIResourceManager::Instance()->GetResourceIcon(Tables().itemConfig[item]->itemIcon);
  };
  // Gives null both for an inactive bubble and for one faded out completely, so a single
  // comparison covers either way of being hidden.
  const auto shown = [&] {
    return bubble.object()->activeInHierarchy() && bubble.CanvasGroupAlpha() > 0 ? bubble.iconImage->sprite() : nullptr;
  };

  // Three changes to two items arrive before any time passes. Wood shows at 0.12 s, stone at 0.22
  // s, and by 2.22 s the bubble is gone, so the items take turns rather than replacing each other
  // at once.
  Camp()->AddItem("wood", 10);
  Camp()->AddItem("stone", 3);
  Camp()->AddItem("wood", -2);
  Advance(0.12);
  EXPECT_EQ(shown(), icon("wood"));
  EXPECT_EQ(bubble.signSwitch->CurrentIndex(), 1);
  Advance(0.1);
  EXPECT_EQ(shown(), icon("stone"));
  Advance(2);
  EXPECT_EQ(shown(), nullptr);

  CameraGestureControl& camera = *CameraGestureControl::Instance();
  camera.FocusPosition({35, 0, 35});
  Advance(0.2);
  // Stops the test here if the camp is still in view, since the checks below would then say
  // nothing about a camp out of sight.
  ASSERT_FALSE(camera.IsTargetInViewFrustum(Registry().MainCamp()->object()));
  Camp()->AddItem("wood", 1);
  Advance(0.15);
  EXPECT_EQ(shown(), nullptr);
  // The wood was added 0.15 s before the camera turns back. Another 0.25 s later the camp is in
  // view and the bubble is still hidden, so a change missed out of view is dropped, not held back
  // for later.
  camera.FocusPosition(Vec3::zero);
  Advance(0.25);
  ASSERT_TRUE(camera.IsTargetInViewFrustum(Registry().MainCamp()->object()));
  EXPECT_EQ(shown(), nullptr);
}

TEST_F(FacilityHudTest, AKitchenThatOnlyUpgradesRefusesToCookWhileItsFanIsOpen) {
  SpawnBase();
  const Handle<Entity> kitchen = Registry().CookingFacility();
  const Handle<CookingFacilityHUD> hud = HudOf<CookingFacilityHUD>(kitchen);
  ASSERT_TRUE(hud);
  ASSERT_EQ(hud->actions.count(), 2);
  EXPECT_EQ(hud->actions[1]->object()->name(), "Cooking");
  SurvivalProductionFacility& facility = *kitchen->GetComponent<SurvivalProductionFacility>();
  const Ref<FacilityUpgradeConfig> upgrade = facility.GetUpgrade();
  ASSERT_TRUE(upgrade);
  // The store gets exactly what the upgrade costs, so that queueing it succeeds.
  for (const auto& [item, quantity] : upgrade->ingredients) Camp()->AddItem(item, quantity);
  ASSERT_TRUE(facility.AddRecipeToQueue(upgrade, Camp()));
  EXPECT_EQ(ShownActions(*hud), List<std::string>{"Upgrade"}) << "the upgrade's progress";

  // The same button is pressed twice with different results. With the fan closed the first press
  // only selects the kitchen and opens the fan; the second, with the fan open, tries to cook and
  // gets the refusal.
  hud->actions[1]->HandleOnClickButton();
  EXPECT_TRUE(kitchen->Selected()) << "with the fan closed the button selects the kitchen";
  ASSERT_TRUE(hud->ShowingSelectPanel);
  hud->actions[1]->HandleOnClickButton();
  const Handle<MessagePopup> refusal = PopupManager::Instance()->FindActivePopup<MessagePopup>();
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->popupInfo.As<MessagePopupInfo>()->message, "msg_cook_fail_upgrading");
}

TEST_F(FacilityHudTest, AFinishedDishRisesFromTheKitchenAndKeepsItsDisplayFollowing) {
  SpawnBase();
  const Handle<CookingFacilityHUD> hud = HudOf<CookingFacilityHUD>(Registry().CookingFacility());
  EXPECT_FALSE(hud->ShouldUpdatePosition());
  hud->PlayProductionCompletedAnimation();
  // At 0.6 s the dish is nearly opaque and has risen more than 100 units. By 2.6 s it is fully
  // transparent, and the display stops following, though nothing was selected or queued in
  // between.
  Advance(0.6);
  EXPECT_GT(hud->recipeImage->color().a, 0.9f);
  EXPECT_GT(hud->recipeImage->GetComponent<RectTransform>()->anchoredPosition().y, 100);
  EXPECT_TRUE(hud->ShouldUpdatePosition());
  Advance(2);
  EXPECT_FLOAT_EQ(hud->recipeImage->color().a, 0);
  EXPECT_FALSE(hud->ShouldUpdatePosition());
}

TEST_F(FacilityHudTest, ABuildingWhoseRowAsksForItShowsItsBarAtFullHealth) {
  const Handle<Entity> campfire = SpawnEntity("campfire", {2, 0, 2}, 0);
  const Handle<Entity> wall = SpawnEntity("palisade", {-2, 0, 2}, 0);
  Advance(0.1);
  ASSERT_TRUE(campfire->entityConfig()->alwaysShowHp);
  EXPECT_FLOAT_EQ(HudOf<EntityHUD>(campfire)->hitPointBar->HpGroupAlpha(), 1);
  EXPECT_TRUE(HudOf<EntityHUD>(campfire)->ShouldUpdatePosition());
  // The palisade is just as healthy as the campfire, so the hidden bar here shows that the
  // campfire's visible one comes from its row and not from its hit points.
  EXPECT_FLOAT_EQ(HudOf<EntityHUD>(wall)->hitPointBar->HpGroupAlpha(), 0);
}

TEST_F(FacilityHudTest, AFallenHerosRemainsOfferARevivalUntilTheirRingRunsOut) {
  const Handle<Unit> hero = SpawnHero({2, 0, 0});
  SpawnHero({-2, 0, 0});
  Advance(0.1);
  hero->KillIt();
  // The remains do not appear at the moment of death, so the test waits up to 5 s for them.
  ASSERT_TRUE(Appears("player_corpse", 5));
  const Handle<EntityHUD> hud = HudOf<EntityHUD>(First("player_corpse"));
  ASSERT_TRUE(hud);
  ASSERT_EQ(hud->actions.count(), 1);
  const HUDAction& revive = *hud->actions[0];
  EXPECT_EQ(revive.object()->name(), "Revive");
  EXPECT_TRUE(revive.object()->activeInHierarchy());
  EXPECT_TRUE(revive.progressImage->object()->activeSelf());

  // After 5 s the ring is half full, which makes the whole offer last 10 s. The display is still
  // there at 9.9 s and gone at 10.2 s; its handle then tests false because the object it pointed
  // to no longer exists.
  Advance(5);
  EXPECT_NEAR(revive.progressImage->fillAmount(), 0.5f, 0.05f);
  Advance(4.9);
  EXPECT_TRUE(hud);
  Advance(0.3);
  EXPECT_FALSE(hud);
}

TEST_F(FacilityHudTest, TheRevivalIsNoLongerOfferedOnceTheStageIsLost) {
  SpawnHero({-2, 0, 0});
  SpawnHero({2, 0, 0})->KillIt();
  ASSERT_TRUE(Appears("player_corpse", 5));
  const Handle<EntityHUD> hud = HudOf<EntityHUD>(First("player_corpse"));
  ASSERT_TRUE(hud);
  // The state is set directly, well before the 10 s of the ring are over, so it is the lost stage
  // and not the running time that removes the display.
  Stage().SetGameState(StageData::GameState::GameOver);
  Advance(0.1);
  EXPECT_FALSE(hud);
}

}  // namespace
}  // namespace tide
