#pragma once

#include "game/core/singleton.h"

namespace tide {

/// Leads a new player through the tutorial's steps. Lasts the run.
class TutorialManager : public Singleton<TutorialManager> {
  REFLECTED(TutorialManager, Singleton<TutorialManager>)

 public:
  bool TutorialInitialized() const { return tutorialInitialized_; }
  /// Whether the tutorial's overlay is shown.
  bool IsTutorialUIActive() const { return tutorialUI_ && tutorialUI_->activeSelf(); }

  void StartTutorial();

 protected:
  void SingletonInitialize() override { Scenes::MakePersistent(object()); }

 private:
  Handle<SceneObject> tutorialUI_;
  int currentTutorialIndex_ = -1;
  bool tutorialInitialized_ = false;
};

}  // namespace tide
