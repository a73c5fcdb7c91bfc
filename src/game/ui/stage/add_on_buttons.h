#pragma once

#include "engine/engine.h"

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
  static void Pause();
  static void Unpause();
  void ConfirmSkip();
};

}  // namespace tide
