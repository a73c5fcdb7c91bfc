#include "game/stage/tutorial/tutorial_manager.h"

#include "game/persistence/player_save_manager.h"

namespace tide {

REFLECT(TutorialManager) {}

void TutorialManager::StartTutorial() {
  currentTutorialIndex_ = -1;
  if (PlayerSaveManager::Instance()->TutorialPassed()) return;
  tutorialInitialized_ = true;
}

}  // namespace tide
