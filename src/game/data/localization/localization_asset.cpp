/*
 * Registers the fields of the localization assets and turns a table's parallel lists into a lookup
 * map.
 */
#include "game/data/localization/localization_asset.h"

#include "engine/ui/text/font.h"

namespace tide {

REFLECT(LocalizationSettings) {
  FIELD(languages);
  FIELD(languageNames);
  FIELD(defaultLanguage);
  FIELD(localFonts);
  FIELD(replaceNewlineSymbol);
  FIELD(newlineSymbol);
  FIELD(lineSpacings);
  FIELD(decimalSigns);
}

REFLECT(LocalizationAsset) {
  FIELD(keys);
  FIELD(values);
}

void LocalizationAsset::Initialize() {
  if (std::exchange(indexed_, true)) return;
  // The shorter list sets the limit: with three keys and two values, the third key is left out.
  for (int i = 0; i < std::min(keys.count(), values.count()); ++i) {
    if (!dictionary_.TryAdd(keys[i], values[i])) Log::Error("The text {} is repeated in {}", keys[i], name);
  }
}

}  // namespace tide
