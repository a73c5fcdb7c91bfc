/*
 * Shows the text that belongs to a key and keeps it current. Changes of key, parameters, function
 * or language all end in OnLocalize, which looks the key up, formats the result and hands it to
 * the base label. It listens for language changes only while enabled.
 */
#include "game/ui/framework/text/localize_text.h"

#include "game/data/localization/localization_manager.h"

namespace tide {

REFLECT(LocalizeText) { FIELD(key); }

void LocalizeText::OnAfterRead() {
  if (key.empty()) key = text();
}

void LocalizeText::CheckContent(ContentCheck& check) const {
  Super::CheckContent(check);
  // Taking the character as unsigned keeps isalpha defined for the bytes of non-ASCII text. A text
  // such as "100%" has no letter and passes without a key.
  if (std::ranges::any_of(key, [](unsigned char c) { return std::isalpha(c); })) check.Require("text", key);
}

void LocalizeText::OnEnable() {
  Super::OnEnable();
  if (const auto localization = LocalizationManager::Instance()) {
    // The language may have changed while the label was disabled and not listening.
    OnLocalize();
    localization->onLocalize.AddOnce(this, &LocalizeText::OnLocalize);
  }
}

void LocalizeText::OnDisable() {
  if (const auto localization = LocalizationManager::Instance()) localization->onLocalize.RemoveAll(this);
  Super::OnDisable();
}

void LocalizeText::SetText(const std::string& newKey) {
  key = newKey;
  // OnLocalize returns early on an empty key, so the old words have to be cleared here.
  if (key.empty()) Text::SetText("");
  OnLocalize();
}

void LocalizeText::SetParameters(List<FormatArg> parameters) {
  SetSharedParameters(MakeRef<List<FormatArg>>(std::move(parameters)));
}

void LocalizeText::SetSharedParameters(Ref<List<FormatArg>> parameters) {
  if (Assign(parameters_, parameters)) OnLocalize();
}

void LocalizeText::SetProcessTextFunction(TextFunction processTextFunc) {
  processTextFunc_ = std::move(processTextFunc);
  OnLocalize();
}

// Both labels then share one parameter list.
void LocalizeText::Copy(LocalizeText& other) const {
  if (parameters_) other.SetSharedParameters(parameters_);
  if (processTextFunc_) other.SetProcessTextFunction(processTextFunc_);
}

void LocalizeText::OnLocalize() {
  if (key.empty()) return;
  const std::string localized = LocalizationManager::Localize(key);
  // The base method is named outright, since the override would take the result for a new key and
  // call back here without end. A key with no text is shown raw, without formatting.
  Text::SetText(localized.empty() ? key : ProcessTextFormat(localized));
}

std::string LocalizeText::ProcessTextFormat(const std::string& localized) const {
  const std::string processed =
      parameters_        ? FormatList(localized, *parameters_, LocalizationManager::Instance()->DecimalSign())
      : processTextFunc_ ? processTextFunc_(localized)
                         : localized;
  // Turns a written backslash and n into a real line break, also where a parameter or the function
  // brought it in.
  return Replace(processed, "\\n", "\n");
}

void LocalizedTextExtensions::SetParameters(Handle<Text> text, List<FormatArg> parameters) {
  if (const auto localized = text.As<LocalizeText>()) localized->SetParameters(std::move(parameters));
}

void LocalizedTextExtensions::SetProcessTextFunction(Handle<Text> text, LocalizeText::TextFunction processTextFunc) {
  if (const auto localized = text.As<LocalizeText>()) localized->SetProcessTextFunction(std::move(processTextFunc));
}

}  // namespace tide
