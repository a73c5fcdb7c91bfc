/*
 * Runs a countdown on a button's label, then gives back its text and makes it interactable. A
 * delay of 3 shows 3, 2, 1 for a real second each; zero or less skips the numbers.
 */
#include "game/ui/framework/controls/delay_activate_button.h"

#include "engine/ui/controls/button.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {

REFLECT(DelayActivateButton) {
  FIELD(delay);
  METHOD(StartDelay);
  METHOD(Stop);
}

Routine DelayActivateButton::CountDown() {
  co_await NextFrame();
  const Handle<Button> button = GetComponent<Button>();
  const Handle<Text> label = GetComponentInChildren<Text>(true);
  // Read before the numbers overwrite it. For a LocalizeText the key is kept, not the shown text.
  const std::string text = label.Is<LocalizeText>() ? label.As<LocalizeText>()->key : label->text();
  button->SetInteractable(false);
  for (int remaining = delay; remaining > 0; --remaining) {
    label->SetText(std::to_string(remaining));
    co_await WaitRealSeconds(1);
  }
  label->SetText(text);
  button->SetInteractable(true);
}

}  // namespace tide
