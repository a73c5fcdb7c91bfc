#pragma once

#include "game/core/routine_helpers.h"
#include "game/core/singleton.h"

namespace tide {

class Button;
class Canvas;
class Graphic;
class Toggle;
class TutorialConditionMainMenuModeParams;
class TutorialConditionPanelParams;
class TutorialConditionPopupParams;
class TutorialConfig;
class TutorialUI;
enum class TutorialButtonEvent : int;
struct TutorialConditionConfig;

/// Leads a new player through the tutorial's steps, and keeps the checkpoint to resume from in the profile.
///
/// Nothing is polled: the first unmet condition of a step listens to the one event that can change it, and then the
/// whole step is tested again. The manager lasts the run; its overlay ends with each scene.
class TutorialManager : public Singleton<TutorialManager> {
  REFLECTED(TutorialManager, Singleton<TutorialManager>)

 public:
  struct TutorialUIEventArgs {
    std::string eventName;
  };

  static constexpr const char* tutorialConfigPath = "GameData/Tutorial/TutorialConfig";

  Event<TutorialManager&> OnTutorialEnded;
  Event<TutorialManager&, const TutorialUIEventArgs&> TutorialUIEventReceived;
  /// Undoes what the running step's actions have set up. Raised and emptied as the step finishes.
  Event<> CurrentTutorialActionFinished;

  /// The overlay of steps that name no other.
  Handle<TutorialUI> tutorialUITemplate;
  int currentTutorialIndex = -1;

  // Steps and checkpoints. An id that is not there is empty.

  void LoadTutorial(const std::string& path = tutorialConfigPath);
  const List<Ref<TutorialConfig>>& tutorials();
  /// None outside the list.
  Ref<TutorialConfig> currentTutorial() { return tutorials().ElementAtSafe(currentTutorialIndex); }
  bool TutorialInitialized() const { return tutorialInitialized_; }
  bool TutorialPassed() const;
  std::string currentTutorialCheckpointId() const;
  /// Saves the profile.
  void SetCurrentTutorialCheckpointId(const std::string& id);
  /// The first step that plays in the stage.
  std::string GetStageCheckPointId(const std::string& stageId);
  /// The checkpoint of that rank among the checkpoints.
  std::string GetStageCheckPointIdWithIdx(int savedCheckPointIdx);
  /// The first step of the current scene, or -1.
  int GetCurrentTutorialStageStartIdx();
  /// The next scene that a step, from the current one on, waits for.
  std::string GetCurrentTutorialSceneName();
  void ResetToCheckpoint();
  /// Rewinds to the checkpoint, or to the first step of a stage; without an id, of the stage being played.
  /// With `runNext` that step then waits for the next scene to load.
  void ResetTutorial(bool resetToWhereStageStart, std::optional<std::string> stageId, bool runNext);

  // Running.

  void StartTutorial();
  void RunCurrentTutorial();
  void RunTutorialAction(Ref<TutorialConfig> tutorial);
  void FinishCurrentTutorial(bool runNext);
  /// Jumps to the step that closes the current stage's tutorial.
  void SkipStageTutorials();
  /// Has a waiting step tested again.
  void SetCurrentTutorialConditionFulfilled() { RunCurrentTutorial(); }
  /// For screens to report what a step may wait for. It is remembered until one does.
  void ReceiveTutorialUIEvent(const std::string& eventName);
  static bool PopupOpened(const std::string& popupName);
  static bool IsPanelShowing(const std::string& panelName);

  // The overlay.

  /// The scene's interface canvas, or none.
  static Handle<SceneObject> canvas();
  /// Shows the overlay. The first template of a step holds. There is no overlay in a scene without a canvas.
  void CreateTutorialUI(bool enableMask, Handle<TutorialUI> uiTemplate = nullptr);
  Handle<TutorialUI> currentTutorialUI() const { return currentTutorialUI_; }
  bool IsTutorialUIActive() const;
  void HideTutorialUI();
  /// Hides or shows an object below the canvas, also in later saves of the stage.
  static void SetUIEnable(const std::string& path, bool enable);
  /// Answers what puts every raised object back.
  Action<> SetSceneObjectOnTopOfTutorialUI(Handle<SceneObject> object);
  /// Shows a copy above the mask in place of the object, until the step finishes.
  Handle<SceneObject> CloneSceneObject(Handle<SceneObject> object);
  /// These copies pass what the player does on to the real control, and then finish the step.
  void CloneButton(Handle<SceneObject> object, Handle<Button> button, TutorialButtonEvent buttonEvent);
  void CloneToggle(Handle<SceneObject> object, Handle<Toggle> toggle);

  // Debugging.

  /// Without testing the step's conditions.
  void DebugRunTutorialAction(int index);
  void DebugJumpToTutorial(int index);
  void DebugEndTutorial();
  void DebugFinishCurrentTutorial();

 protected:
  void SingletonInitialize() override { Scenes::MakePersistent(object()); }

 private:
  /// `AllMet` passes the step whatever its later conditions say.
  enum class Verdict { Unmet, Met, AllMet };

  void TestButton();
  Routine RunTutorialRoutine();
  void TutorialEnded();
  void ReleaseScreen();
  void LowerRaisedObjects();

  // Each of these that answers false has subscribed to what may change the answer.
  bool CheckTutorialCondition(const TutorialConfig& tutorial);
  Verdict Check(const TutorialConditionConfig& condition);
  bool WaitForSceneLoad(bool ready);
  bool WaitForStageLoad();
  bool WaitForScene(const std::string& sceneName);
  bool WaitForPlay();
  bool WaitForPopup(const TutorialConditionPopupParams& params);
  bool WaitForPanel(Ref<TutorialConditionPanelParams> params);
  bool WaitForSwitch(int index);
  bool WaitForMenuMode(const TutorialConditionMainMenuModeParams& params);
  bool WaitForUIEvent(const std::string& eventName);

  template <class Source, class... Args>
  bool WaitOn(Handle<Source> source, Event<Args...>& event, std::type_identity_t<Action<Args...>> handler = nullptr);
  void StopWaiting() { std::exchange(CurrentTutorialConditionFulfilled_, {}).SafeInvoke(); }

  std::optional<List<Ref<TutorialConfig>>> tutorials_;
  bool tutorialInitialized_ = false;
  RoutineWrapper runTutorialRoutine_;
  /// Ends the subscription of the waiting condition.
  Event<> CurrentTutorialConditionFulfilled_;
  Set<std::string> uiEventReceived_;

  Handle<TutorialUI> currentTutorialUI_;
  /// What the overlay was made from, and what the running step has chosen.
  Handle<TutorialUI> previousTutorialUITemplate_;
  Handle<TutorialUI> currentTutorialUITemplate_;
  List<Handle<Canvas>> tutorialNewCanvases_;
  List<Handle<Canvas>> tutorialOverridedCanvases_;
  List<Handle<Graphic>> graphicDisabled_;
};

}  // namespace tide
