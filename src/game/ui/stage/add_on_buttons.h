#pragma once

#include "engine/engine.h"
#include "game/survival/clock/stage_pause.h"

namespace tide {

class Button;

/// The stage's two extra buttons: skip the stage's tutorial, and power saving on idle stages.
class AddOnButtons : public Component {
  REFLECTED(AddOnButtons, Component)

 public:
  /// Hidden from the start; nothing here shows it.
  Handle<Button> skipTutorialButton;
  /// Only on idle stages.
  Handle<Button> powerSaveButton;

  void HandleClickSkipTutorialButton();
  void HandleClickPowerSaveButton();

 protected:
  void OnWake() override;

 private:
  void Pause();
  void Unpause();
  void ConfirmSkip();

  /// Held while the player is asked whether to skip.
  StagePause pause_;
};

}  // namespace tide
