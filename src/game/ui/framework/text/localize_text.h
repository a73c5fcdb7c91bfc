#pragma once

#include "engine/engine.h"
#include "engine/ui/text/text.h"

namespace tide {

/// A label that is given a key, and shows that key's text in the current language.
class LocalizeText : public Text {
  REFLECTED(LocalizeText, Text)

 public:
  using TextFunction = std::function<std::string(const std::string&)>;

  /// Unless set, the text that content gave the label.
  std::string key;

  void SetText(const std::string& newKey) override;
  /// Fill the text's "{0}", "{1}" and so on.
  void SetParameters(List<FormatArg> parameters);
  /// Applied while there are no parameters.
  void SetProcessTextFunction(TextFunction processTextFunc);
  void OnLocalize();
  std::string ProcessTextFormat(const std::string& localized) const;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<List<FormatArg>> parameters_;
  TextFunction processTextFunc_;
};

}  // namespace tide
