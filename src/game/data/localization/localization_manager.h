#pragma once

#include "game/core/singleton.h"

namespace tide {

class Font;
class LocalizationAsset;
class LocalizationSettings;

/// The current language and its texts.
class LocalizationManager : public PlainSingleton<LocalizationManager> {
 public:
  /// The text of `key`; the key itself if there is none.
  static std::string Localize(const std::string& key) { return Instance()->Get(key); }
  /// Whole days, else whole hours, else minutes and seconds.
  static std::string LocalizeTimeSpan(TimeSpan timeSpan);
  /// With the current language's decimal sign: in a number picture such as "0.0", or else in its shortest form of
  /// at most the seven digits that a single holds, so that 11 times 1.2 reads 13.2 and not 13.200001.
  static std::string LocalizeNumber(float value, std::string_view format = {});

  std::string Get(const std::string& key);
  bool ContainsKey(const std::string& key);
  template <class... Args>
  std::string Format(const std::string& key, const Args&... parameters) {
    return tide::Format(Get(key), parameters...);
  }
  /// One of the current language's tables, by its asset name.
  Ref<LocalizationAsset> GetSubDictionary(const std::string& subDictKey) const {
    return subDictionaries_.Get(subDictKey);
  }

  /// The player's saved choice, else the device's locale, else the default.
  void SetDefaultLanguage();
  /// An unknown key or index changes nothing.
  void SetLanguage(const std::string& languageKey);
  void SetLanguage(int languageIdx);
  const std::string& currentLanguage() const { return currentLanguage_; }
  int currentLanguageIndex() const { return currentLanguageIndex_; }
  bool HasLanguage(const std::string& languageKey) { return languages().Contains(languageKey); }
  /// The language that suits a lower-case locale such as "es-mx"; the first if none does.
  int GetLanguageIndex(const std::string& localeStr);
  void DebugTestLocale(const std::string& locale);

  /// None while it cannot be loaded; the values below are then empty.
  const Ref<LocalizationSettings>& settings();
  List<std::string> languages();
  List<std::string> languageNames();
  std::string defaultLanguage();
  List<Ref<Font>> localFonts();
  bool replaceNewlineSymbol();
  std::string newlineSymbol();
  List<float> lineSpacings();
  Ref<Font> GetLocalFonts(int idx) { return localFonts().ElementAtSafe(idx); }
  float GetLineSpacing(int idx);
  Ref<Font> LanguageFont() { return GetLocalFonts(currentLanguageIndex_); }
  float LineSpacing() { return GetLineSpacing(currentLanguageIndex_); }
  std::string DecimalSign();

  /// After every switch of language.
  Event<> onLocalize;

 private:
  void SetLanguage(const std::string& languageKey, Map<std::string, std::string> dictionary);
  /// False, with an error line, when there are no settings.
  bool PrepareLookup();

  Ref<LocalizationSettings> settings_;
  Map<std::string, std::string> languageDictionary_;
  Map<std::string, Ref<LocalizationAsset>> subDictionaries_;
  std::string currentLanguage_;
  int currentLanguageIndex_ = -1;
  bool localizationHasBeenSet_ = false;
};

}  // namespace tide
