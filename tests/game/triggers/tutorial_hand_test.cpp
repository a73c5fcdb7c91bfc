#include "game/core/scenes/scene_loading_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_progress_data.h"
#include "game/services/ads/mediation_api.h"
#include "game/stage/tutorial/tutorial_config.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/stage/tutorial/tutorial_ui.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/menus/stages/stage_info_panel.h"
#include "game/units/control/selection_manager.h"
#include "game/world/registry/entity_manager.h"
#include "support/screen_test.h"
#include "support/stage_run.h"

namespace tide {
namespace {

/// A step of the real tutorial, the copy of the control that its hand points at, and perhaps a control beside it that
/// the hand must leave uncovered.
struct Press {
  const char* step;
  const char* copy;
  const char* clearOf = nullptr;
};

/// The real tutorial in a real stage, its steps played by tapping where the hand points.
class TutorialHandTest : public GameTest, public StageDriver, public ScreenDriver {
 protected:
  explicit TutorialHandTest(const std::string& stageId)
      : StageDriver(static_cast<TestRun&>(*this)), ScreenDriver(static_cast<TestRun&>(*this)) {
    // As at start-up: the stage's screens find it there.
    Instantiate(Assets::LoadTemplate("application/tutorial"));
    EnterStage(stageId);
    SceneLoadingManager::Instance()->SetCurrentScene(Scenes::active());
    tutorial().StartTutorial();
  }

  static TutorialManager& tutorial() { return *TutorialManager::Instance(); }

  void RunStep(const std::string& id) {
    const int index = tutorial().tutorials().FindIndex([&](const Ref<TutorialConfig>& step) { return step->id == id; });
    ASSERT_GE(index, 0) << id;
    tutorial().DebugRunTutorialAction(index);
    RunFrames(4);
  }

  /// Over one whole tap of the hand, the points where its fingertip was drawn off the control, and those where its
  /// picture covered the other control.
  struct Tap {
    List<Vec2> tipsOff;
    List<Vec2> handsOver;
  };
  Tap WatchOneTap(Handle<SceneObject> control, Handle<SceneObject> other) {
    const Handle<SceneObject> icon = tutorial().currentTutorialUI()->pressIcon;
    const Handle<SceneObject> hand = icon->Find("Pointer");
    const Handle<SceneObject> tip = icon->Find("Pointer/Tip");
    if (!icon->activeInHierarchy() || !tip) return {{Vec2(-1, -1)}, {}};
    const Rect target = RectTransform::Of(*control)->worldRect();
    Tap tap;
    for (int sample = 0; sample < 24; ++sample) {
      Advance(0.05);
      if (!target.Contains(tip->position().xy())) tap.tipsOff.Add(tip->position().xy());
      const Rect drawn = RectTransform::Of(*hand)->worldRect();
      if (other && drawn.Overlaps(RectTransform::Of(*other)->worldRect())) tap.handsOver.Add(drawn.center());
    }
    return tap;
  }

  /// Each step in turn: its hand presses on its control for the whole tap, and a tap there leads to the next step.
  void FollowTheHand(const List<Press>& presses) {
    for (const Press& press : presses) {
      SCOPED_TRACE(press.step);
      ASSERT_EQ(tutorial().currentTutorial()->id, press.step);
      const Handle<SceneObject> copy = FindOnScreen(press.copy);
      ASSERT_TRUE(copy) << press.copy;
      const Handle<SceneObject> other = press.clearOf ? FindObject(press.clearOf) : nullptr;
      ASSERT_TRUE(other || !press.clearOf) << press.clearOf;
      const Rect cell = RectTransform::Of(*copy)->worldRect();
      const Tap tap = WatchOneTap(copy, other);
      EXPECT_THAT(tap.tipsOff, testing::IsEmpty()) << "the control spans x " << cell.x << " to " << cell.x + cell.width
                                                   << ", y " << cell.y << " to " << cell.y + cell.height;
      EXPECT_THAT(tap.handsOver, testing::IsEmpty()) << "the hand covers " << (press.clearOf ? press.clearOf : "");
      TapOn(press.copy);
      RunFrames(4);
    }
  }
};

class SmokePointHand : public TutorialHandTest {
 protected:
  SmokePointHand() : TutorialHandTest("Stage002") {}
};

TEST_F(SmokePointHand, RestsOnThePalisadesCardAndLeavesTheTabAboveItClear) {
  RunStep("point_build");
  FollowTheHand({{"point_build", "Button(Tutorial)"},
                 {"point_tab", "Tab_1(Tutorial)"},
                 {"point_pick", "Building_0(Tutorial)", "List/Tabs/Tab_1"}});
  EXPECT_EQ(tutorial().currentTutorial()->id, "point_place");
}

TEST_F(SmokePointHand, RestsOnTheBerryMashAndLeavesTheOrderButtonClear) {
  // The kitchen is chosen as a tap on it chooses it.
  RunStep("point_kitchen");
  const Handle<Entity> kitchen = EntityManager::Instance()->GetEntities({.entityConfigId = "cooking_facility1"})[0];
  SelectionManager::Instance()->SelectEntity(kitchen, true, true);
  RunFrames(4);
  FollowTheHand({{"point_open", "Cooking(Tutorial)"},
                 {"point_recipe", "cook_berry_mash(Tutorial)", "Recipes/Order/Sort"},
                 {"point_cook", "Produce(Tutorial)"},
                 {"point_close", "CloseButton(Tutorial)"}});
  EXPECT_EQ(tutorial().currentTutorial()->id, "point_worker");
}

class HubHand : public TutorialHandTest {
 protected:
  HubHand() : TutorialHandTest("recruitIslandScene") {
    // The menu waits for the ad layer.
    MediationAPI::Initialize();
    Settle();
  }
};

TEST_F(HubHand, RestsOnTheFirstCallAndOnTheWoodcuttersCard) {
  RunStep("hub_shop");
  FollowTheHand({{"hub_shop", "Shop(Tutorial)"},
                 {"hub_calls", "DrawTab(Tutorial)"},
                 {"hub_draw", "tutorial_gacha(Tutorial)"},
                 {"hub_confirm", "Button_0(Tutorial)"}});
  RunStep("hub_heroes");
  FollowTheHand({{"hub_heroes", "Heroes(Tutorial)"},
                 {"hub_hero", "woodcutter(Tutorial)"},
                 {"hub_info", "Info(Tutorial)"},
                 {"hub_levelup", "LevelUp(Tutorial)"}});
}

TEST_F(HubHand, RestsOnTheStoryCard) {
  RunStep("hub_sail");
  FollowTheHand({{"hub_sail", "Play(Tutorial)"}});
  // Watched but not tapped: this profile has revealed no stage for the step after it to point at.
  ASSERT_EQ(tutorial().currentTutorial()->id, "hub_story");
  const Handle<SceneObject> card = FindOnScreen("Story(Tutorial)");
  ASSERT_TRUE(card);
  EXPECT_THAT(WatchOneTap(card, nullptr).tipsOff, testing::IsEmpty());
}

TEST_F(HubHand, PressesBeginAndLeavesTheEnergyItCostsInView) {
  UIPanelManager::Instance()->GetPanel<StageInfoPanel>()->ShowStoryStageInfo(
      PlayerSaveManager::Instance()->GetStageProgressData("Stage003"), false);
  Settle();
  RunStep("hub_begin");
  Settle();
  const Handle<SceneObject> start = FindOnScreen("Start(Tutorial)");
  ASSERT_TRUE(start);
  const Tap tap = WatchOneTap(start, start->Find("Cost"));
  EXPECT_THAT(tap.tipsOff, testing::IsEmpty());
  EXPECT_THAT(tap.handsOver, testing::IsEmpty()) << "the hand covers the energy beside the cost";
}

}  // namespace
}  // namespace tide
