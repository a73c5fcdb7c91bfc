/*
 * Picks a language, merges its text tables into one map and answers lookups from it. The settings
 * load on demand, and a lookup made before a language is set chooses one first, through
 * `PrepareLookup`. `currentLanguageIndex_` ties the current key to the parallel lists of fonts,
 * line spacings and decimal signs. A completed switch replaces the merged map and then fires
 * `onLocalize`.
 */
#include "game/data/localization/localization_manager.h"

#include "game/core/extensions.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/localization/localization_asset.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/locale_api.h"

namespace tide {
namespace {

// Copies one field out through a member pointer. Without settings it gives the type's empty value,
// so the getters below need no null check.
template <class T>
T SettingOrEmpty(const Ref<LocalizationSettings>& settings, T LocalizationSettings::* field) {
  return settings ? (*settings).*field : T{};
}

}  // namespace

const Ref<LocalizationSettings>& LocalizationManager::settings() {
  // A failed load leaves this none, so the next call tries again.
  if (!settings_)
    settings_ = AssetBundleManager::Instance()->LoadAsset<LocalizationSettings>(LocalizationSettings::kPath);
  return settings_;
}

List<std::string> LocalizationManager::languages() {
  return SettingOrEmpty(settings(), &LocalizationSettings::languages);
}
List<std::string> LocalizationManager::languageNames() {
  return SettingOrEmpty(settings(), &LocalizationSettings::languageNames);
}
std::string LocalizationManager::defaultLanguage() {
  return SettingOrEmpty(settings(), &LocalizationSettings::defaultLanguage);
}
List<Ref<Font>> LocalizationManager::localFonts() {
  return SettingOrEmpty(settings(), &LocalizationSettings::localFonts);
}
bool LocalizationManager::replaceNewlineSymbol() {
  return SettingOrEmpty(settings(), &LocalizationSettings::replaceNewlineSymbol);
}
std::string LocalizationManager::newlineSymbol() {
  return SettingOrEmpty(settings(), &LocalizationSettings::newlineSymbol);
}
List<float> LocalizationManager::lineSpacings() {
  return SettingOrEmpty(settings(), &LocalizationSettings::lineSpacings);
}

float LocalizationManager::GetLineSpacing(int idx) {
  const List<float> spacings = lineSpacings();
  // An index outside the list, such as the initial -1, gives the neutral spacing of 1.
  return spacings.HasIndex(idx) ? spacings[idx] : 1;
}

std::string LocalizationManager::DecimalSign() {
  const List<std::string> signs = SettingOrEmpty(settings(), &LocalizationSettings::decimalSigns);
  const std::string sign = signs.ElementAtSafe(currentLanguageIndex_);
  return sign.empty() ? "." : sign;
}

std::string LocalizationManager::LocalizeNumber(float value, std::string_view format) {
  if (format.empty()) {
    // Rounding to seven digits and parsing the result as a double drops the noise of a single:
    // 13.200001 prints as 13.2 and goes on as the double 13.2.
    const FormatArg number(TryParseDouble(fmt::format("{:.7g}", value)).value_or(value));
    return FormatList("{0}", {&number, 1}, Instance()->DecimalSign());
  }
  const FormatArg number(value);
  // Doubled braces are literal ones in fmt, so a format of "0.0" builds the pattern "{0:0.0}".
  return FormatList(fmt::format("{{0:{}}}", format), {&number, 1}, Instance()->DecimalSign());
}

void LocalizationManager::SetDefaultLanguage() {
  // This call also loads `settings_`, which is read directly from here on.
  if (!settings()) return;
  const List<std::string>& keys = settings_->languages;
  // A saved language that is no longer listed gives -1 and is treated like no saved choice.
  if (PlayerSaveManager::Exists()) currentLanguageIndex_ = keys.IndexOf(PlayerSaveManager::Instance()->Language());
  if (currentLanguageIndex_ < 0) {
    currentLanguageIndex_ = keys.IndexOf(settings_->defaultLanguage);
    // With a single language there is nothing to choose, so the device's locale is not asked for.
    if (keys.count() > 1) {
      const std::string locale = ToLower(LocaleAPI::getCurrentLocale());
      Log::Info("getCurrentLocale:{}", locale);
      currentLanguageIndex_ = GetLanguageIndex(locale);
    }
  }
  SetLanguage(currentLanguageIndex_);
}

// Tries the whole locale, then a key that contains it, then its first two letters. With the keys
// "en" and "es", "es-mx" fails the first two steps and matches "es" at index 1. The result is
// never negative, even when the list is empty.
int LocalizationManager::GetLanguageIndex(const std::string& localeStr) {
  const List<std::string> keys = languages();
  const auto firstWith = [&](const std::string& part) {
    return keys.FindIndex([&](const std::string& key) { return Contains(key, part); });
  };
  // The exact match goes first, so that "pt" finds its own key even if "pt-br" stands earlier in
  // the list.
  int index = keys.IndexOf(localeStr);
  if (index < 0) index = firstWith(localeStr);
  if (index < 0 && Contains(localeStr, "-")) index = firstWith(localeStr.substr(0, 2));
  return std::max(index, 0);
}

void LocalizationManager::DebugTestLocale(const std::string& locale) {
  Log::Info("{} {}", locale, languageNames().ElementAtSafe(GetLanguageIndex(locale)));
}

void LocalizationManager::SetLanguage(int languageIdx) {
  const List<std::string> keys = languages();
  // The check also stops the -1 that `SetDefaultLanguage` passes on when no languages are listed.
  if (keys.HasIndex(languageIdx)) SetLanguage(keys[languageIdx]);
}

void LocalizationManager::SetLanguage(const std::string& languageKey) {
  Map<std::string, std::string> merged;
  subDictionaries_.clear();
  for (const Ref<LocalizationAsset>& table :
       AssetBundleManager::Instance()->LoadAllAssets<LocalizationAsset>(LocalizationAsset::kFolder + languageKey)) {
    // Returns at once for a table that was indexed when it loaded.
    table->Initialize();
    for (const auto& [key, text] : table->dictionary()) {
      // Of a key that two tables share, the text from the table loaded first stays.
      if (!merged.TryAdd(key, text)) Log::Error("The text {} is repeated in {}", key, table->name);
    }
    if (!subDictionaries_.TryAdd(table->name, table)) Log::Error("Two text tables are named {}", table->name);
  }
  SetLanguage(languageKey, std::move(merged));
}

void LocalizationManager::SetLanguage(const std::string& languageKey, Map<std::string, std::string> dictionary) {
  if (!HasLanguage(languageKey)) return;
  // Key, texts and index must all be in place before the event, because listeners may read any of
  // them.
  currentLanguage_ = languageKey;
  languageDictionary_ = std::move(dictionary);
  currentLanguageIndex_ = languages().IndexOf(languageKey);
  // Set before the event too: a listener that calls `Get` would otherwise start
  // `SetDefaultLanguage` again.
  localizationHasBeenSet_ = true;
  Log::Info("OnLocalize");
  onLocalize.Invoke();
}

bool LocalizationManager::PrepareLookup() {
  // Runs on each lookup until a language has been set.
  if (!localizationHasBeenSet_) SetDefaultLanguage();
  if (!settings_) {
    Log::Error("No localization data present");
    return false;
  }
  const List<std::string>& keys = settings_->languages;
  if (currentLanguageIndex_ == -1) currentLanguageIndex_ = keys.IndexOf(currentLanguage_);
  // Fills in only the key and the index of the first language; no texts are loaded here.
  if (currentLanguageIndex_ == -1 && !keys.empty()) {
    currentLanguageIndex_ = 0;
    currentLanguage_ = keys[0];
  }
  return true;
}

std::string LocalizationManager::Get(const std::string& key) {
  if (key.empty() || !PrepareLookup()) return {};
  const std::string* text = languageDictionary_.Find(key);
  // A missing text is not logged; the caller gets the key back.
  if (!text) return key;
  // An empty symbol would leave nothing to search for, so it turns the replacement off.
  const bool replaces = settings_->replaceNewlineSymbol && !settings_->newlineSymbol.empty();
  return replaces ? Replace(*text, settings_->newlineSymbol, "\n") : *text;
}

bool LocalizationManager::ContainsKey(const std::string& key) {
  return !key.empty() && PrepareLookup() && languageDictionary_.Contains(key);
}

std::string LocalizationManager::LocalizeTimeSpan(TimeSpan timeSpan) {
  // The total picks the unit and only its whole part is shown: 36 hours is 1.5 days and reads as 1
  // day, and 90 minutes reads as 1 hour.
  if (timeSpan.totalDays() >= 1) return Instance()->Format("day_format", timeSpan.days());
  if (timeSpan.totalHours() >= 1) return Instance()->Format("hours_format", timeSpan.hours());
  return StringFormat::TimeFormatMinSec(timeSpan.totalSeconds());
}

}  // namespace tide
