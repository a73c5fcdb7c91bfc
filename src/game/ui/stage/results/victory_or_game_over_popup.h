#pragma once

#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class AnimatorNormalizedTimeControl;

/// The banner at the end of a stage. It plays its animation and closes by itself, both in real seconds.
class VictoryOrGameOverPopup : public UIPopup {
  REFLECTED(VictoryOrGameOverPopup, UIPopup)

 public:
  float animatorDuration = 2;
  float autoHideDuration = 2;
  Handle<AnimatorNormalizedTimeControl> animatorMotionTimeControl;

  void Show() override;

 protected:
  void OnTeardown() override;

 private:
  void AllowClosing(bool allow);
  Routine AutoHide();
};

class VictoryPopup : public VictoryOrGameOverPopup {
  REFLECTED(VictoryPopup, VictoryOrGameOverPopup)
};

class GameOverPopup : public VictoryOrGameOverPopup {
  REFLECTED(GameOverPopup, VictoryOrGameOverPopup)
};

}  // namespace tide
