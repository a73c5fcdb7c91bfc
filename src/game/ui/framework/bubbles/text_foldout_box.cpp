/*
 * Sends clicks on the title and on the description to one event, and leaves the folding to whoever
 * listens. A click alone therefore changes nothing until `SetState` is called, and `SetText` does
 * not alter the folding.
 */
#include "game/ui/framework/bubbles/text_foldout_box.h"

#include "engine/ui/controls/button.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {

REFLECT(TextFoldoutBox) {
  FIELD(foldoutLableSwitch);
  FIELD(titleText);
  FIELD(titleButton);
  FIELD(descText);
  FIELD(descContent);
  FIELD(descButton);
}

void TextFoldoutBox::OnWake() {
  for (Handle<Button> button : {titleButton, descButton}) button->onClick.Add(this, [this] { onFoldout.SafeInvoke(); });
}

void TextFoldoutBox::SetText(const std::string& title, const std::string& desc, List<FormatArg> parameters) {
  titleText->SetText(title);
  // The new description must not meet the parameters of the old one, nor the other way round.
  descText->SetText("");
  if (const auto localized = descText.As<LocalizeText>()) {
    // An empty list passes null, which takes the parameters of an earlier text away.
    localized->SetSharedParameters(parameters.empty() ? nullptr : MakeRef<List<FormatArg>>(std::move(parameters)));
  }
  descText->SetText(desc);
}

void TextFoldoutBox::SetState(int state) {
  foldoutLableSwitch->Switch(state);
  // Any state but 0 unfolds the description, so several arrow options can share the open form.
  descContent->SetActive(state != 0);
}

}  // namespace tide
