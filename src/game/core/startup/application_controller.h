#pragma once

#include "game/core/singleton.h"

namespace tide {

class UIPopup;

/// Answers the application's return to the foreground and the low-memory warning, and opens the store page.
class ApplicationController : public Singleton<ApplicationController> {
  REFLECTED(ApplicationController, Singleton<ApplicationController>)

 public:
  bool pendingShowMemoryPopup = false;

  /// Opens the settings over a stage that is running.
  void Resume();
  /// Once for each controller; none after that.
  Handle<UIPopup> ShowLowMemoryPopup();
  void RedirectToStore();
  void ShowAppReviewPage() { RedirectToStore(); }
  /// Asks for a rating without leaving the game.
  Routine RequestInAppReview();

 protected:
  void OnApplicationPause(bool paused) override;
  void OnLowMemory() override;

 private:
  int lowMemoryCount_ = 0;
  bool lowMemoryPopupTriggered_ = false;
};

}  // namespace tide
