#pragma once

#include "engine/engine.h"

namespace tide {

class Font;

/// The languages. The lists run side by side.
class LocalizationSettings : public Asset {
  REFLECTED(LocalizationSettings, Asset)

 public:
  static constexpr const char* kPath = "Localization/en/LocalizationSettings";

  List<std::string> languages;
  List<std::string> languageNames;
  std::string defaultLanguage = "en";
  List<Ref<Font>> localFonts;
  /// Whether `newlineSymbol`, one character, stands for a line feed in texts.
  bool replaceNewlineSymbol = false;
  std::string newlineSymbol;
  List<float> lineSpacings;
  /// What stands between a number's whole part and its fraction; a point where none is given.
  List<std::string> decimalSigns;
};

/// One table of texts of one language.
class LocalizationAsset : public Asset {
  REFLECTED(LocalizationAsset, Asset)

 public:
  /// With a language's key, the bundle of its tables.
  static constexpr const char* kFolder = "Localization/";

  /// Builds `dictionary`, once. Of a repeated key the first counts, and the others are logged.
  void Initialize();
  const Map<std::string, std::string>& dictionary() const { return dictionary_; }

  void OnLoaded() override { Initialize(); }
  void OnUnloaded() override { dictionary_.clear(); }

  List<std::string> keys;
  List<std::string> values;

 private:
  Map<std::string, std::string> dictionary_;
  bool indexed_ = false;
};

}  // namespace tide
