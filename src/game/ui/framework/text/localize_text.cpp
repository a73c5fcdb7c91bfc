#include "game/ui/framework/text/localize_text.h"

#include "game/data/localization/localization_manager.h"

namespace tide {

REFLECT(LocalizeText) { FIELD(key).RefersTo("text"); }

void LocalizeText::OnWake() {
  Super::OnWake();
  if (key.empty()) key = text();
}

void LocalizeText::OnEnable() {
  Super::OnEnable();
  OnLocalize();
  if (const auto localization = LocalizationManager::Instance()) {
    localization->onLocalize.AddOnce(this, &LocalizeText::OnLocalize);
  }
}

void LocalizeText::OnDisable() {
  if (const auto localization = LocalizationManager::Instance()) localization->onLocalize.RemoveAll(this);
  Super::OnDisable();
}

void LocalizeText::SetText(const std::string& newKey) {
  key = newKey;
  if (key.empty()) Text::SetText("");
  OnLocalize();
}

void LocalizeText::SetParameters(List<FormatArg> parameters) {
  parameters_ = std::move(parameters);
  SetText(key);
}

void LocalizeText::SetProcessTextFunction(TextFunction processTextFunc) {
  processTextFunc_ = std::move(processTextFunc);
  SetText(key);
}

void LocalizeText::OnLocalize() {
  if (key.empty()) return;
  const std::string localized = LocalizationManager::Localize(key);
  Text::SetText(localized.empty() ? key : ProcessTextFormat(localized));
}

std::string LocalizeText::ProcessTextFormat(const std::string& localized) const {
  const std::string processed = parameters_        ? FormatList(localized, *parameters_)
                                : processTextFunc_ ? processTextFunc_(localized)
                                                   : localized;
  return Replace(processed, "\\n", "\n");
}

}  // namespace tide
