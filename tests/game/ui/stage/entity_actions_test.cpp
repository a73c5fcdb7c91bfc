/*
 * Checks the buttons and panels through which a player acts on entities during a stage. Two tests
 * instantiate a popup template and work on its members directly, while the others use the live
 * panels reached through UIPanelManager. There the outcome is read from the panel or from shared
 * managers for selection, popups, pauses and stage data, so a click has to carry its effect all
 * the way through. A derived fixture repeats the setup on another stage.
 */
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/add_on_buttons.h"
#include "game/ui/stage/entities/entity_action_popup.h"
#include "game/ui/stage/facility_action_panel.h"
#include "game/ui/stage/hud/hud_action.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/selection_manager.h"
#include "support/screen_test.h"
#include "support/stage_test.h"

namespace tide {
namespace {

class EntityActionsTest : public StageTest, public ScreenDriver {
 protected:
  // The stage name is a parameter so that a derived fixture can start another stage. StageTest
  // stands first in the base list and is therefore constructed before ScreenDriver, which receives
  // this same object as its TestRun.
  explicit EntityActionsTest(const std::string& stage = "command_stage")
      : StageTest(stage), ScreenDriver(static_cast<TestRun&>(*this)) {
    StageDataManager::Instance()->SetBaseLevel(1);
  }

  static AddOnButtons& AddOns() {
    return *UIPanelManager::Instance()->object()->GetComponentInChildren<AddOnButtons>(true);
  }
  static int Pauses() { return SurvivalTimeManager::Instance()->UIGamePauseCount(); }
};

TEST_F(EntityActionsTest, ActionButtonsTakeTheirEntriesAndHideTheRest) {
  const Handle<SceneObject> canvas = Instantiate(Assets::LoadTemplate("hud/action_popup"));
  EntityActionPopup& popup = *canvas->GetComponentInChildren<EntityActionPopup>();
  const Ref<Sprite> heart = Assets::Load<Sprite>("ui/sprites/symbol_heart");
  // Read before the first binding, so this is the template's own picture and shows later whether a
  // null icon left it in place.
  const Ref<Sprite> star = popup.buttons[1]->object()->Find("Icon")->GetComponent<Image>()->sprite();
  List<std::string> pressed;
  // The word is captured by value because the parameter's reference ends with the call, while the
  // list is captured by reference and must outlive every invocation.
  const auto press = [&](const std::string& what) {
    return Action<>{nullptr, [&pressed, what] { pressed.Add(what); }};
  };

  // The first binding exists to be replaced. If listeners piled up, invoking the buttons below
  // would also add "first" and "second". With two entries for at least three buttons, the third
  // must add nothing and end up inactive.
  popup.SetButtonActions({{press("first"), "settings_title", heart}, {press("second"), "OK", nullptr}});
  popup.SetButtonActions({{press("again"), "settings_title", heart}, {press("twice"), "OK", nullptr}});
  for (const Handle<Button>& button : popup.buttons) button->onClick.Invoke();
  EXPECT_EQ(pressed, (List<std::string>{"again", "twice"})) << "a second binding replaces the first";
  EXPECT_TRUE(popup.buttons[0]->object()->activeSelf());
  EXPECT_EQ(popup.buttons[0]->GetComponentInChildren<Text>()->text(), "Settings");
  EXPECT_EQ(popup.buttons[0]->object()->Find("Icon")->GetComponent<Image>()->sprite(), heart);
  EXPECT_EQ(popup.buttons[1]->object()->Find("Icon")->GetComponent<Image>()->sprite(), star)
      << "an entry without an icon leaves the picture";
  EXPECT_FALSE(popup.buttons[2]->object()->activeSelf());
}

TEST_F(EntityActionsTest, AHeadsUpActionShowsItsProgressAndItsLook) {
  const Handle<SceneObject> canvas = Instantiate(Assets::LoadTemplate("hud/action_popup"));
  HUDAction& action = *canvas->GetComponentInChildren<HUDAction>();
  int clicks = 0;
  action.Init({nullptr, [&clicks] { ++clicks; }});
  action.actionButton->onClick.Invoke();
  EXPECT_EQ(clicks, 1);

  action.StartProgress();
  action.UpdateProgress(0.5f);
  EXPECT_TRUE(action.progressImage->object()->activeSelf());
  EXPECT_FLOAT_EQ(action.progressImage->fillAmount(), 0.5f);
  EXPECT_EQ(action.inpPogressColorSwitches[0]->CurrentIndex(), 1);
  action.EndProgress();
  EXPECT_FALSE(action.progressImage->object()->activeSelf());
  EXPECT_EQ(action.inpPogressColorSwitches[0]->CurrentIndex(), 0);

  // The second argument limits the change to the look: with true the switch goes to 0 but
  // GetInteractable stays true, and with false the state itself changes.
  action.SetInteractable(false, true);
  EXPECT_EQ(action.interactableSwitches[0]->CurrentIndex(), 0);
  EXPECT_TRUE(action.GetInteractable()) << "only the look changed";
  action.SetInteractable(false, false);
  EXPECT_FALSE(action.GetInteractable());
}

TEST_F(EntityActionsTest, TheActionPanelFollowsTheSelectedBuildingOnly) {
  FacilityActionPanel& panel = *UIPanelManager::Instance()->GetPanel<FacilityActionPanel>();
  const Handle<Entity> fire = SpawnEntity("campfire", {}, 0);
  const Handle<Entity> hero = SpawnEntity("forager", {6, 0, 0}, 0);
  RunFrames(2);
  SelectionManager& selection = *SelectionManager::Instance();
  selection.SelectEntity(fire, true, true);
  // The hero becomes the target while the fire is still selected, so a panel that took any entity
  // would now hold the hero.
  selection.SetTarget(hero, false);
  EXPECT_EQ(panel.facilityEntity, fire) << "a hero is no building";

  // Looking straight at the fire, the content sits in the middle of the canvas.
  const Handle<Camera> camera = CameraGestureControl::Instance()->camera;
  // The camera's forward is set to the vector from camera to fire, which puts the fire at the
  // centre of the view. The panel needs one frame to follow, and the distance from the anchor may
  // be under one unit instead of exactly zero.
  camera->object()->SetForward(fire->object()->position() - camera->object()->position());
  RunFrames(1);
  EXPECT_LT(panel.actionContent->anchoredPosition().magnitude(), 1);

  selection.DeselectEntity(fire);
  EXPECT_FALSE(panel.facilityEntity) << "a deselection lets go";
}

TEST_F(EntityActionsTest, SkippingTheTutorialAsksFirstAndEitherAnswerGivesBackThePause) {
  SetTutorialPassed(true);
  AddOnButtons& addOns = AddOns();
  EXPECT_FALSE(addOns.skipTutorialButton->object()->activeSelf());
  EXPECT_FALSE(addOns.powerSaveButton->object()->activeSelf()) << "not an idle stage";

  // The handler is called directly because the button has just been found inactive.
  addOns.HandleClickSkipTutorialButton();
  Settle();
  EXPECT_TRUE(PopupManager::Instance()->FindActivePopup<MessagePopup>());
  EXPECT_FALSE(PopupManager::Instance()->FindActivePopup<MessagePopup>()->TapBgToClose());
  TapText("No");
  EXPECT_EQ(Pauses(), 0);
  EXPECT_FALSE(PopupManager::Instance()->FindActivePopup<MessagePopup>());

  // "No" left the button as it was, inactive, so it is switched on by hand. Without this the last
  // check would pass even if "Skip" hid nothing.
  addOns.skipTutorialButton->object()->SetActive(true);
  addOns.HandleClickSkipTutorialButton();
  Settle();
  TapText("Skip");
  EXPECT_EQ(Pauses(), 0);
  EXPECT_FALSE(addOns.skipTutorialButton->object()->activeSelf());
}

// Runs the same setup on an idle stage, where the power saving button, inactive on the default
// stage, has to be offered.
class IdleStageActionsTest : public EntityActionsTest {
 protected:
  IdleStageActionsTest() : EntityActionsTest("command_idle_stage") {}
};

TEST_F(IdleStageActionsTest, AnIdleStageOffersPowerSaving) {
  AddOnButtons& addOns = AddOns();
  ASSERT_TRUE(addOns.powerSaveButton->object()->activeSelf());
  addOns.powerSaveButton->onClick.Invoke();
  EXPECT_TRUE(StageDataManager::Instance()->EnablePowerSave());
}

}  // namespace
}  // namespace tide
