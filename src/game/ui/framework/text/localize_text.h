#pragma once

#include "engine/engine.h"
#include "engine/ui/text/text.h"

namespace tide {

/// A label that is given a key, and shows that key's text in the current language. What is no key shows as it is.
class LocalizeText : public Text {
  REFLECTED(LocalizeText, Text)

 public:
  using TextFunction = std::function<std::string(const std::string&)>;

  /// Unless set, the text that content gave the label.
  std::string key;

  void SetText(const std::string& newKey) override;
  /// They fill the text's "{0}", "{1}" and so on, also under later keys.
  void SetParameters(List<FormatArg> parameters);
  /// Does nothing for the very list that it holds; none takes the parameters away.
  void SetSharedParameters(Ref<List<FormatArg>> parameters);
  /// Applied while there are no parameters.
  void SetProcessTextFunction(TextFunction processTextFunc);
  /// Hands its parameters and its function, where it has them, to `other`.
  void Copy(LocalizeText& other) const;
  void OnLocalize();
  std::string ProcessTextFormat(const std::string& localized) const;

  void OnAfterRead();
  /// An authored text with a letter in it must be a key.
  void CheckContent(ContentCheck& check) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<List<FormatArg>> parameters_;
  TextFunction processTextFunc_;
};

/// These leave any other kind of text, or none, alone.
namespace LocalizedTextExtensions {
void SetParameters(Handle<Text> text, List<FormatArg> parameters);
void SetProcessTextFunction(Handle<Text> text, LocalizeText::TextFunction processTextFunc);
}  // namespace LocalizedTextExtensions

}  // namespace tide
