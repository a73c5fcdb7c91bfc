/*
 * Moves the tutorial forward as one cursor, currentTutorialIndex, over a list of steps.
 * RunCurrentTutorial drops the old wait, stores a checkpoint and starts the routine that tests the
 * step's conditions. Once they hold, the actions run, and FinishCurrentTutorial undoes their
 * effects, advances the cursor and runs the next step, or ends the tutorial after the last one.
 * Resets and skips only move the cursor and then enter the same path.
 */
#include "game/stage/tutorial/tutorial_manager.h"

#include "engine/ui/graphics/graphic.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/data/stages/game_settings.h"
#include "game/debug/menu/inspector_button_helper.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/tutorial/tutorial_actions.h"
#include "game/stage/tutorial/tutorial_condition_params.h"
#include "game/stage/tutorial/tutorial_config.h"
#include "game/stage/tutorial/tutorial_ui.h"

namespace tide {
namespace {

using Step = Ref<TutorialConfig>;

/// The parameters of the step's first scene condition, or none.
Ref<TutorialConditionSceneParams> FirstSceneOf(const TutorialConfig& step) {
  for (const TutorialConditionConfig& condition : step.conditions) {
    if (const auto scene = condition.GetParameters<TutorialConditionSceneParams>()) return scene;
  }
  return nullptr;
}

// Looks at every scene condition, where FirstSceneOf stops at the first: a step that lists scenes
// A and B matches both here, but only A there.
bool WaitsForScene(const TutorialConfig& step, const std::string& sceneName) {
  return step.conditions.Any([&](const TutorialConditionConfig& condition) {
    const auto scene = condition.GetParameters<TutorialConditionSceneParams>();
    return scene && scene->sceneName == sceneName;
  });
}

bool ClosesStage(const TutorialConfig& step) {
  return step.conditions.Any([](const TutorialConditionConfig& condition) {
    return condition.conditionType == TutorialConditionType::StageEnd;
  });
}

bool LooksUpInterface(const TutorialActionConfig& action) {
  using enum TutorialActionType;
  return List<TutorialActionType>{Button, CharSelectPanel, HighlightUI, DisableUI, EnsurePopupOpened}.Contains(
      action.actionType);
}

std::string IdOf(const Step& step) { return step ? step->id : std::string(); }

}  // namespace

REFLECT(TutorialManager) { FIELD(tutorialUITemplate); }

void TutorialManager::LoadTutorial(const std::string& path) {
  tutorials_ = Assets::Load<GameSettings>(path)->tutorials;
  std::string sceneName;
  for (const Step& step : *tutorials_) {
    // A step without a named scene inherits the last one: steps naming A, nothing, B get A, A, B.
    // Steps before the first named scene get an empty name.
    if (const auto scene = FirstSceneOf(*step); scene && !scene->sceneName.empty()) sceneName = scene->sceneName;
    step->sceneName = sceneName;
  }
}

const List<Step>& TutorialManager::tutorials() {
  if (!tutorials_) LoadTutorial();
  return *tutorials_;
}

bool TutorialManager::TutorialPassed() const { return PlayerSaveManager::Instance()->TutorialPassed(); }

std::string TutorialManager::currentTutorialCheckpointId() const {
  return PlayerSaveManager::Instance()->playerSave()->currentTutorialCheckpointId;
}

void TutorialManager::SetCurrentTutorialCheckpointId(const std::string& id) {
  PlayerSaveManager::Instance()->playerSave()->currentTutorialCheckpointId = id;
  PlayerSaveManager::Instance()->Save();
}

std::string TutorialManager::GetStageCheckPointId(const std::string& stageId) {
  return IdOf(tutorials().Find([&](const Step& step) {
    const auto scene = FirstSceneOf(*step);
    return scene && scene->sceneName == stageId;
  }));
}

std::string TutorialManager::GetStageCheckPointIdWithIdx(int savedCheckPointIdx) {
  // The rank counts from zero and skips ordinary steps: with checkpoints at steps 0, 4 and 9, rank
  // 1 gives the id of step 4.
  return IdOf(tutorials().Where([](const Step& step) { return step->isCheckPoint; }).ElementAtSafe(savedCheckPointIdx));
}

int TutorialManager::GetCurrentTutorialStageStartIdx() {
  const Handle<Scene> scene = SceneLoadingManager::Instance()->currentScene();
  return scene ? tutorials().FindIndex([&](const Step& step) { return WaitsForScene(*step, scene->name()); }) : -1;
}

std::string TutorialManager::GetCurrentTutorialSceneName() {
  // Before the start the cursor is -1, so the search begins at step 0.
  for (int index = std::max(currentTutorialIndex, 0); tutorials().HasIndex(index); ++index) {
    if (const auto scene = FirstSceneOf(*tutorials()[index])) return scene->sceneName;
  }
  return {};
}

void TutorialManager::ResetToCheckpoint() {
  const std::string checkpoint = currentTutorialCheckpointId();
  // An id that no step has gives -1, which becomes 0: the tutorial then begins at its first step.
  currentTutorialIndex = std::max(0, tutorials().FindIndex([&](const Step& step) { return step->id == checkpoint; }));
}

void TutorialManager::ResetTutorial(bool resetToWhereStageStart, std::optional<std::string> stageId, bool runNext) {
  if (TutorialPassed()) return;
  if (!stageId) stageId = StageDataManager::Instance()->enterStageArgs()->stageId;
  // Must come before ResetToCheckpoint, which reads the id stored here.
  if (resetToWhereStageStart) SetCurrentTutorialCheckpointId(GetStageCheckPointId(*stageId));
  ResetToCheckpoint();
  if (!runNext) return;
  // Without a current scene the condition check waits for StageLoaded, so the step is not tested
  // against the scene that is being left.
  SceneLoadingManager::Instance()->SetCurrentScene(nullptr);
  FinishCurrentTutorial(false);
  RunCurrentTutorial();
}

void TutorialManager::StartTutorial() {
  runTutorialRoutine_ = RoutineWrapper(this, [this] { return RunTutorialRoutine(); });
  currentTutorialIndex = -1;
  // Comes before the test for a passed tutorial, so the inspector buttons are there even when
  // nothing runs.
  TestButton();
  if (TutorialPassed()) return;
  // A nonzero rank is turned into the id of its checkpoint, which ResetToCheckpoint reads below.
  // Zero leaves the stored id as it is.
  if (const int rank = PlayerSaveManager::Instance()->playerSave()->currentTutorialSaveIndex; rank != 0) {
    SetCurrentTutorialCheckpointId(GetStageCheckPointIdWithIdx(rank));
    PlayerSaveManager::Instance()->playerSave()->currentTutorialSaveIndex = 0;
  }
  ResetToCheckpoint();
  RunCurrentTutorial();
  tutorialInitialized_ = true;
}

void TutorialManager::RunCurrentTutorial() {
  // A wait left over from before a reset or a skip would run the step a second time.
  StopWaiting();
  const Step step = currentTutorial();
  if (!step) return ReleaseScreen();
  // Stored before the conditions are tested, so a player who quits while the step still waits
  // resumes at this step.
  if (step->isCheckPoint) SetCurrentTutorialCheckpointId(step->id);
  runTutorialRoutine_.StartRoutine();
}

Routine TutorialManager::RunTutorialRoutine() {
  if (currentTutorial()->actions.Any(LooksUpInterface)) co_await WaitFrames(2);
  // Has to come before the test, because a wait for a UI event switches the raycast blocker on
  // again.
  ReleaseScreen();
  // The step is fetched again, since the cursor can have moved during the two frames.
  if (const Step step = currentTutorial(); step && CheckTutorialCondition(*step)) RunTutorialAction(step);
}

void TutorialManager::RunTutorialAction(Step tutorial) {
  Log::Info("Run tutorial:{} index:{}", tutorial->name, currentTutorialIndex);
  // After Waiting or Abandoned the cursor stays. A waiting step is finished later, for example by
  // the handler on a cloned button or toggle.
  if (TutorialActions::Run(*this, tutorial->actions) == TutorialActions::Outcome::Done) FinishCurrentTutorial(true);
}

void TutorialManager::FinishCurrentTutorial(bool runNext) {
  Log::Info("Finish current tutorial: {}", currentTutorialIndex);
  // CloneSceneObject filled this list. A graphic may have been destroyed with its scene since
  // then, hence the test of each handle.
  for (const Handle<Graphic>& graphic : std::exchange(graphicDisabled_, {})) {
    if (graphic) graphic->SetEnabled(true);
  }
  // The event is emptied before its handlers run, so each cleanup runs once even if one of them
  // leads back here.
  std::exchange(CurrentTutorialActionFinished, {}).SafeInvoke();
  OstrelUtils::LogEvent("Tutorial Step", {{"desc", currentTutorial() ? currentTutorial()->name : ""}});

  if (currentTutorialUI_) currentTutorialUI_->Clear();
  // Keeps the overlay up between steps, without its mask but with its blocker on, until
  // ReleaseScreen. The template is reset only afterwards, because this call fills it in when the
  // step chose none; the next step must be free to choose its own.
  CreateTutorialUI(false);
  if (currentTutorialUI_) currentTutorialUI_->EnableRaycastBlocker(true);
  currentTutorialUITemplate_ = nullptr;

  if (!runNext) return;
  ++currentTutorialIndex;
  currentTutorial() ? RunCurrentTutorial() : TutorialEnded();
}

void TutorialManager::SkipStageTutorials() {
  int index = GetCurrentTutorialStageStartIdx();
  if (index < 0) return;
  while (tutorials().HasIndex(index) && !ClosesStage(*tutorials()[index])) ++index;
  // The closing step itself still runs. With the stage starting at step 3 and its StageEnd
  // condition in step 6, the cursor lands on 6.
  currentTutorialIndex = index;
  FinishCurrentTutorial(false);
  RunCurrentTutorial();
}

void TutorialManager::TutorialEnded() {
  Log::Info("Tutorial ended");
  StopWaiting();
  runTutorialRoutine_.StopRoutine();
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  profile->playerSave()->currentTutorialCheckpointId.clear();
  if (const Handle<TutorialUI> overlay = std::exchange(currentTutorialUI_, nullptr)) Destroy(overlay->object());
  // Listeners run while the profile does not yet count as passed; the flag is set below.
  OnTutorialEnded.SafeInvoke(*this);
  // A profile that had passed before is not logged as completed a second time.
  if (!TutorialPassed()) {
    OstrelUtils::LogAttributionEvent("Completed Tutorial");
    OstrelUtils::LogEvent("Completed Tutorial");
  }
  // One save for both: a profile with neither the flag nor a checkpoint would start the tutorial over.
  profile->SetTutorialPassed(true);
  profile->Save();
}

void TutorialManager::ReceiveTutorialUIEvent(const std::string& eventName) {
  if (TutorialPassed()) return;
  // Recorded before the event is raised, because the waiting listener and the new test both look
  // the name up in this set.
  uiEventReceived_.Add(eventName);
  TutorialUIEventReceived.SafeInvoke(*this, {eventName});
}

void TutorialManager::TestButton() {
  const auto runActions = [this] {
    StopWaiting();
    FinishCurrentTutorial(false);
    RunTutorialAction(currentTutorial());
  };
  AddInspectorButton(this, {this, [this] { FinishCurrentTutorial(true); }}, "NextTutorial");
  AddInspectorButton(this, {this, runActions}, "RunTutorialAction");
}

void TutorialManager::DebugRunTutorialAction(int index) {
  PlayerSaveManager::Instance()->SetTutorialPassed(false);
  currentTutorialIndex = index;
  StopWaiting();
  FinishCurrentTutorial(false);
  // The routine that normally frees the screen is bypassed here, and FinishCurrentTutorial has
  // just switched the blocker on.
  ReleaseScreen();
  RunTutorialAction(currentTutorial());
}

void TutorialManager::DebugJumpToTutorial(int index) {
  // While the profile counts as passed, ReceiveTutorialUIEvent drops its events, and a step
  // waiting for one would never go on.
  PlayerSaveManager::Instance()->SetTutorialPassed(false);
  StopWaiting();
  FinishCurrentTutorial(false);
  currentTutorialIndex = index;
  RunCurrentTutorial();
}

void TutorialManager::DebugEndTutorial() {
  FinishCurrentTutorial(false);
  TutorialEnded();
}

void TutorialManager::DebugFinishCurrentTutorial() {
  FinishCurrentTutorial(false);
  // No step follows that would release the blocker which finishing has switched on.
  if (currentTutorialUI_) currentTutorialUI_->EnableRaycastBlocker(false);
}

}  // namespace tide
