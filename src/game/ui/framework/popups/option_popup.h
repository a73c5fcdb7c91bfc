#pragma once

#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class OptionPopupInfo : public PopupInfo {
 public:
  Action<const std::string&> optionCallback;
};

/// A popup whose buttons report the names of their objects.
class OptionPopup : public UIPopup {
  REFLECTED(OptionPopup, UIPopup)

 public:
  Event<const std::string&> onOptionSelected;
  List<Handle<Button>> options;

  /// The info's callback takes the place of that of an earlier showing.
  void HandlePopupInfo(Ref<PopupInfo> info) override;
  /// False if no button has that name.
  bool SetOptionVisibility(const std::string& optionName, bool visible);

 private:
  Action<const std::string&> optionCallback_;
};

/// The same as a plain component.
class OptionView : public Component {
  REFLECTED(OptionView, Component)

 public:
  Event<const std::string&> onOptionSelected;
  List<Handle<Button>> options;

  bool SetOptionVisibility(const std::string& optionName, bool visible);
  /// The template fixes the options, so this changes nothing.
  void SetOptions(const List<std::string>& /*optionNames*/) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tide
