#pragma once

#include "game/core/singleton.h"

namespace tide {

class TutorialConfig;

/// Leads a new player through the tutorial's steps, and keeps the checkpoint to resume from in the profile.
class TutorialManager : public Singleton<TutorialManager> {
  REFLECTED(TutorialManager, Singleton<TutorialManager>)

 public:
  static constexpr const char* tutorialConfigPath = "GameData/Tutorial/TutorialConfig";

  Event<TutorialManager&> OnTutorialEnded;

  int currentTutorialIndex = -1;

  bool TutorialInitialized() const { return tutorialInitialized_; }
  const List<Ref<TutorialConfig>>& tutorials();
  bool TutorialPassed() const;
  std::string currentTutorialCheckpointId() const;
  /// Saves the profile.
  void SetCurrentTutorialCheckpointId(const std::string& id);
  /// The id of the first step that plays in the stage; empty if the stage has no tutorial.
  std::string GetStageCheckPointId(const std::string& stageId);

  void StartTutorial();
  /// Rewinds to the checkpoint, or to the first step of a stage; without an id, of the stage being played.
  void ResetTutorial(bool resetToWhereStageStart, std::optional<std::string> stageId, bool runNext);
  /// Jumps to the step that closes the current stage's tutorial.
  void SkipStageTutorials();
  void DebugEndTutorial() { TutorialEnded(); }

  bool IsTutorialUIActive() const { return tutorialUI_ && tutorialUI_->activeSelf(); }
  void HideTutorialUI();

 protected:
  void SingletonInitialize() override { Scenes::MakePersistent(object()); }

 private:
  void ResetToCheckpoint();
  int GetCurrentTutorialStageStartIdx();
  void TutorialEnded();

  std::optional<List<Ref<TutorialConfig>>> tutorials_;
  Handle<SceneObject> tutorialUI_;
  bool tutorialInitialized_ = false;
};

}  // namespace tide
