/*
 * Reports a click on an option by the name of its button, for a popup and for a plain view alike.
 * Both share the helpers below, so the buttons' names act as keys and have to match what callers
 * expect.
 */
#include "game/ui/framework/popups/option_popup.h"

#include "engine/ui/controls/button.h"

namespace tide {

namespace {

template <class Owner>
void ReportClicksByName(Owner* owner) {
  for (Handle<Button> option : owner->options) {
    // Wiring may run repeatedly for the same buttons; without this a click would be reported once
    // for each run.
    option->onClick.RemoveAll(owner);
    option->onClick.Add(owner, [owner, option] { owner->onOptionSelected.SafeInvoke(option->name()); });
  }
}

bool ShowOption(const List<Handle<Button>>& options, const std::string& name, bool visible) {
  // An unknown name changes nothing and answers false.
  const Handle<Button> option = options.Find([&](Handle<Button> each) { return each->name() == name; });
  if (option) option->object()->SetActive(visible);
  return static_cast<bool>(option);
}

}  // namespace

REFLECT(OptionPopup) { FIELD(options); }

void OptionPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  // The callback of the previous info goes first, so a popup that is filled again does not report
  // to its earlier caller.
  onOptionSelected.Remove(std::exchange(optionCallback_, nullptr));
  if (const auto choice = info.As<OptionPopupInfo>(); choice && choice->optionCallback) {
    onOptionSelected.Add(optionCallback_ = choice->optionCallback);
  }
  ReportClicksByName(this);
}

bool OptionPopup::SetOptionVisibility(const std::string& optionName, bool visible) {
  return ShowOption(options, optionName, visible);
}

REFLECT(OptionView) { FIELD(options); }

void OptionView::OnEnable() { ReportClicksByName(this); }

void OptionView::OnDisable() {
  for (Handle<Button> option : options) {
    // Clears the button's whole click event, including handlers added by others, not just the one
    // from `OnEnable`.
    if (option) option->onClick.Clear();
  }
}

bool OptionView::SetOptionVisibility(const std::string& optionName, bool visible) {
  return ShowOption(options, optionName, visible);
}

}  // namespace tide
