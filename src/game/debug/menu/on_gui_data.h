#pragma once

#include "engine/engine.h"

namespace tide {

/// A text that its copies share, so that whoever registered a label can change it later.
class StringWrapper {
 public:
  StringWrapper(std::string text = {}) : value_(MakeRef<std::string>(std::move(text))) {}
  StringWrapper(const char* text) : StringWrapper(std::string(text)) {}

  const std::string& value() const { return *value_; }
  void SetValue(std::string text) const { *value_ = std::move(text); }

 private:
  Ref<std::string> value_;
};

ENUM(OnGUIType, Button, TextField);

/// One entry of the debug menu.
struct OnGUIData {
  OnGUIType onGUIType = OnGUIType::Button;
  /// Empty for a text field.
  Action<> buttonAction = nullptr;
  /// For a text field, the edited text.
  StringWrapper label = {};
  /// None is the top level.
  std::optional<std::string> submenu = std::nullopt;
  /// Higher comes first.
  int priority = 0;
  std::string textFieldId = {};
};

}  // namespace tide
