/*
 * Plays a scripted tutorial inside a running stage and checks how its steps advance, save, resume
 * and rewind. The fixture loads and starts the script on construction. Tests then tap through the
 * steps, call the manager directly, or replace the conditions and actions of step 0 and jump to
 * it. They all work on the one TutorialManager instance, and a change takes effect over the
 * following frames, so they run frames or advance time before they look at the interface.
 */
#include "drill_test.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "game/core/files/save_file_handler.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/tutorial/tutorial_config.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/stage/tutorial/tutorial_ui.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/menus/main/main_menu_control.h"
#include "support/touch.h"

namespace tide {
namespace {

class Tutorial : public DrillTest {
 protected:
  // A tap here aims at no control and moves on a step that waits for none; the same point serves
  // to probe whether interface covers the screen.
  static constexpr Vec2 kCorner{30, 30};

  Tutorial() { Begin(); }

  // Called again after SaveAndResume to bring the tutorial up in the resumed session.
  // StartTutorial then takes the step from the saved checkpoint, so it need not be the first one.
  void Begin() {
    Instantiate(Assets::LoadTemplate("application/tutorial"));
    SceneLoadingManager::Instance()->SetCurrentScene(Scenes::active());
    tutorial().LoadTutorial("scripts/drill_tutorial");
    tutorial().StartTutorial();
    RunFrames(4);
  }
  // Asks for the instance at each call, so that no reference outlives the manager when Begin
  // instantiates the template again.
  static TutorialManager& tutorial() { return *TutorialManager::Instance(); }
  // Dereferences the current step, so call it only while there is one.
  static std::string step() { return tutorial().currentTutorial()->id; }
  template <class Target>
  void TapAndSettle(Target target) {
    Tap(*this, target);
    RunFrames(4);
  }
};

TEST_F(Tutorial, IsPlayedThroughAndResumesFromItsCheckpoint) {
  EXPECT_EQ(tutorial().currentTutorialUI()->hintTexts[0]->text(), "Welcome ashore!");
  // Game time stands still under the first step; the end of this test expects the scale to be back
  // at 1.
  EXPECT_EQ(Time::scale(), 0);
  TapAndSettle(kCorner);

  std::string clicked;
  // The name is captured by value because the loop variable is gone when a button is clicked. The
  // clicks are appended in order, so a result of "Row" proves that the earlier tap on Sail never
  // reached its button.
  for (const char* name : {"Row", "Sail"})
    FindObject(name)->GetComponent<Button>()->onClick.Add(this, [&clicked, name] { clicked += name; });
  TapAndSettle(FindObject("Sail"));
  EXPECT_EQ(step(), "row");
  TapAndSettle(FindObject("Row"));
  EXPECT_EQ(clicked, "Row");
  // The control that the step pointed at must still be drawn once the step is over.
  EXPECT_TRUE(FindObject("Row")->GetComponent<Graphic>()->enabled());

  SaveAndResume();
  Begin();
  EXPECT_EQ(step(), "anchor");
  TapAndSettle(FindObject("Anchor"));
  EXPECT_TRUE(FindObject("Anchor")->GetComponent<Toggle>()->isOn());
  // Both parts must be false: the Sail control is gone and the cancel command is unavailable.
  EXPECT_FALSE(FindObject("Sail") || stage().IsCommandAvailable("cmd_cancel"));

  EXPECT_FALSE(tutorial().IsTutorialUIActive());
  Advance(1);
  const Handle<Entity> hut = EntitiesOfRow("test_hut")[0];
  // Taps and drags take screen coordinates, so the hut's world position is projected first. The
  // drag further down starts from the same point.
  const Vec2 onHut = Camera::main()->WorldToScreenPoint(hut->position()).xy();
  TapAndSettle(kCorner);
  EXPECT_EQ(step(), "hut");
  TapAndSettle(onHut);
  EXPECT_TRUE(hut->Selected());

  EXPECT_EQ(step(), "look");
  // No frames are run after the drag: the step has to change within the gesture itself.
  Drag(*this, onHut, onHut + Vec2(0, 300));
  EXPECT_EQ(step(), "cheer");
  // The cheer step covers even the empty corner. The test ends it by sending the event itself.
  EXPECT_TRUE(Input::IsOverInterface(kCorner));
  tutorial().ReceiveTutorialUIEvent("Cheered");
  EXPECT_EQ(step(), "farewell");
  PopupManager::Instance()->HideCurrentPopup();
  Advance(1);
  EXPECT_FALSE(tutorial().currentTutorialUI());
  EXPECT_EQ(Time::scale(), 1);
  // Reads the file back instead of the profile in memory, to prove that the end of the tutorial
  // was written out: the passed flag is set and no checkpoint is left.
  const auto saved = SaveFileHandler<PlayerSaveData>().ReadSaveFile(PlayerSaveManager::GetSaveFileName());
  EXPECT_TRUE(saved->tutorialPassed && saved->currentTutorialCheckpointId.empty());
}

TEST_F(Tutorial, CheckpointsAreFoundByRankAndByStage) {
  EXPECT_EQ(tutorial().tutorials()[1]->sceneName, "drill");
  EXPECT_EQ(tutorial().GetStageCheckPointId("drill"), "welcome");
  // Index 2 names no checkpoint, and the answer is an empty id.
  EXPECT_EQ(tutorial().GetStageCheckPointIdWithIdx(2), "");

  // An older profile keeps its checkpoint as a rank among the checkpoints.
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  // On resuming, rank 1 becomes the id "anchor", and the rank itself goes back to 0.
  profile->playerSave()->currentTutorialSaveIndex = 1;
  profile->Save();
  SaveAndResume();
  Begin();
  EXPECT_EQ(step(), "anchor");
  EXPECT_EQ(tutorial().currentTutorialCheckpointId(), "anchor");
  EXPECT_EQ(PlayerSaveManager::Instance()->playerSave()->currentTutorialSaveIndex, 0);

  // A stage that no step names rewinds to the first step; a passed tutorial stays where it is.
  tutorial().ResetTutorial(true, "elsewhere", false);
  EXPECT_EQ(tutorial().currentTutorialCheckpointId(), "");
  EXPECT_EQ(tutorial().currentTutorialIndex, 0);
  PlayerSaveManager::Instance()->SetTutorialPassed(true);
  // Set by hand so that a rewind would show. The stage "drill" does have a checkpoint, so it is
  // the passed flag that keeps the index at 4.
  tutorial().currentTutorialIndex = 4;
  tutorial().ResetTutorial(true, "drill", false);
  EXPECT_EQ(tutorial().currentTutorialIndex, 4);
}

TEST_F(Tutorial, EachConditionWaitsForItsOwnEvent) {
  const Handle<UIPanel> panel = UIPanelManager::Instance()->GetPanel("DialogBubblePanel");
  const Handle<MainMenuControl> menu = Spawn<MainMenuControl>();
  const Handle<PopupManager> popups = PopupManager::Instance();
  const std::string dialog = popups->ShowTutorialInfoPopup()->name();
  // The order of the cases matters. The popup opened above is the one that the first case hides,
  // and the second shows it again; likewise the fourth case hides the panel that the third has
  // shown.
  const List<std::pair<std::string, std::function<void()>>> cases{
      {"Popup: {popupName: " + dialog + ", popupEventType: Hide}", [&] { popups->HideAllPopup(); }},
      {"Popup: " + dialog, [&] { popups->ShowTutorialInfoPopup(); }},
      {"Panel: DialogBubblePanel", [&] { panel->ShowContent(); }},
      {"Panel: {popupName: DialogBubblePanel, popupEventType: Hide}", [&] { panel->HideContent(); }},
      {"MainMenuMode: Shop", [&] { menu->SetCurrentMode(MainMenuOptionEnum::Shop); }},
  };
  for (const auto& [condition, fulfil] : cases) {
    SCOPED_TRACE(condition);
    tutorial().tutorials()[0]->conditions = Compile<TutorialConditionConfig>(condition);
    tutorial().DebugJumpToTutorial(0);
    // The first wait shows that time alone does not fulfil the condition, the second gives the
    // step time to appear after its event.
    Advance(0.5);
    EXPECT_FALSE(tutorial().IsTutorialUIActive());
    fulfil();
    Advance(0.5);
    EXPECT_TRUE(tutorial().IsTutorialUIActive());
  }
}

TEST_F(Tutorial, AHighlightLastsWhileAnotherActionWaits) {
  const Handle<SceneObject> sail = FindObject("Sail");
  // The help page waits for a tap, which keeps the step open while the other two actions have
  // already had their effect.
  tutorial().tutorials()[0]->actions =
      Compile<TutorialActionConfig>("HighlightUI: Sail, AdvanceCheckpoint, DisplayHelpPage: ui/tutorial/pin");
  tutorial().DebugJumpToTutorial(0);
  RunFrames(4);
  // The highlight lifts the control above the tutorial's mask by a canvas of its own, which has to
  // go again when the step ends.
  EXPECT_GT(sail->GetComponent<Canvas>()->sortingOrder, TutorialUI::TUTORIAL_MASK_SORTING_ORDER);
  EXPECT_EQ(tutorial().currentTutorialCheckpointId(), "anchor");
  TapAndSettle(kCorner);
  EXPECT_FALSE(sail->GetComponent<Canvas>());

  // Neither action can be carried out. Each logs an error and the tutorial goes on to "row"
  // instead of waiting forever.
  tutorial().tutorials()[0]->actions = Compile<TutorialActionConfig>("Button: Helm, Entity: test_rock");
  tutorial().DebugJumpToTutorial(0);
  RunFrames(6);
  ExpectError("Tutorial target button not found:Helm");
  ExpectError("Tutorial entity action error");
  EXPECT_EQ(step(), "row");
}

TEST_F(Tutorial, ACopyAndThePointerFollowAControlThatIsStillMovingIntoPlace) {
  tutorial().tutorials()[0]->actions = Compile<TutorialActionConfig>("Button: Row");
  tutorial().DebugJumpToTutorial(0);
  RunFrames(4);
  const Handle<SceneObject> row = FindObject("Row");
  const Handle<SceneObject> copy = FindObject("Row(Tutorial)");
  ASSERT_TRUE(copy);
  const Handle<SceneObject> pointer = tutorial().currentTutorialUI()->pressIcon;
  // Taken before the move, because the pointer is checked by its offset, while the copy must land
  // exactly on the control.
  const Vec3 pointed = pointer->position();
  row->SetPosition(row->position() + Vec3(-200, 50, 0));
  RunFrames(1);
  EXPECT_EQ(copy->position(), row->position());
  EXPECT_EQ(pointer->position(), pointed + Vec3(-200, 50, 0));
}

TEST_F(Tutorial, ALostStageStartsItOverOnceAtTheNextLoad) {
  // Starts from a later step, so that "welcome" at the end can only come from a restart.
  tutorial().DebugJumpToTutorial(2);
  RunFrames(4);
  StageStateManager::Instance()->GameOver();
  tutorial().ResetTutorial(true, std::nullopt, true);
  RunFrames(4);
  EXPECT_FALSE(tutorial().IsTutorialUIActive());

  StageStateManager::Instance()->RestartAndDelete();
  // Waits for the interface and the loaded scene together, as either may come first.
  ASSERT_TRUE(AdvanceUntil([] { return tutorial().IsTutorialUIActive() && SceneLoadingManager::sceneLoaded(); }));
  Advance(2);
  EXPECT_EQ(step(), "welcome");
  // The extra time above lets a second start show itself; a single pause proves that there was
  // none.
  EXPECT_EQ(clock().UIGamePauseCount(), 1);
}

TEST_F(Tutorial, SkippingWithoutAClosingStepLeavesTheScreenFree) {
  tutorial().SkipStageTutorials();
  EXPECT_EQ(step(), "farewell");
  // The first skip stops at the farewell step. Without its conditions the second skip has no
  // closing step to stop at, and it must neither block the screen nor count as passing.
  tutorial().currentTutorial()->conditions.clear();
  tutorial().SkipStageTutorials();
  PopupManager::Instance()->HideAllPopup();
  Advance(1);
  EXPECT_FALSE(Input::IsOverInterface(kCorner) || tutorial().TutorialPassed());
}

}  // namespace
}  // namespace tide
