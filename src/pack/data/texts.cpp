/*
 * Checks translated texts and emits them as one table for each language. Documents of texts come
 * through BakeTexts, while other bakers call EmitTexts with texts of their own and a suffix. Each
 * text passes Accept, which compares its translations and looks for its key among all those of the
 * run; those with a fault are reported and left out of every language.
 */
#include "pack/data/texts.h"

#include <set>

#include "game/data/localization/localization_asset.h"

namespace tide {
namespace {

// Where each key was first seen, shared by all documents of a run, so that a key given in two of
// them is noticed.
struct TextOrigins {
  Map<std::string, SourceLocation> byKey;
};

List<std::string> Languages(const Pack& pack, SourceLocation location) {
  const SourceDocument* settings = pack.FindSource(LocalizationSettings::kPath);
  if (!settings)
    throw ContentError(location, fmt::format("Texts need the languages of {}", LocalizationSettings::kPath));
  return FromJsonTree<List<std::string>>(settings->body["languages"]);
}

/// The numbers of the arguments that a text takes.
std::set<char> PlaceholdersOf(const std::string& text) {
  std::set<char> numbers;
  for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
    // Looking one past a brace at the very end is allowed, as a string answers a null character
    // there. `{0} of {1}` gives 0 and 1; order and repeats don't count, so a translation may move
    // them about.
    if (text[at + 1] >= '0' && text[at + 1] <= '9') numbers.insert(text[at + 1]);
  }
  return numbers;
}

std::optional<std::string> FaultOf(const Json& translations, const List<std::string>& languages) {
  for (const Json::Member& member : translations.members()) {
    // In `{en: Yes, sir}` the comma ends the text and `sir` becomes a key of its own, hence the
    // hint about quotes.
    if (!languages.Contains(member.key))
      return fmt::format("has the unknown language '{}'; quote a text that holds a comma", member.key);
  }
  for (const std::string& language : languages) {
    const Json& text = translations[language];
    // The first language is checked first, so it is known to have a text before the others are
    // compared with it.
    if (text.isNull() || text.isObject() || text.isArray()) return "needs a text for " + language;
    if (PlaceholdersOf(text.AsText()) != PlaceholdersOf(translations[languages[0]].AsText())) {
      return fmt::format("has other placeholders in {} than in {}", language, languages[0]);
    }
  }
  return std::nullopt;
}

bool Accept(Pack& pack, const Json::Member& text, const List<std::string>& languages) {
  // Declared even if it has a fault, so that what requires the key does not report it as missing
  // as well.
  pack.Declare("text", text.key);
  Map<std::string, SourceLocation>& origins = RunState<TextOrigins>().byKey;
  std::optional<std::string> fault = FaultOf(text.value, languages);
  if (!origins.TryAdd(text.key, text.value.location)) fault = "is also at " + origins.At(text.key).ToString();
  if (fault) pack.Fail(text.value.location, fmt::format("The text '{}' {}", text.key, *fault));
  return !fault;
}

void BakeTexts(Pack& pack, const SourceDocument& document) { EmitTexts(pack, document, "", document.body); }

}  // namespace

PACK_KIND("texts", BakeTexts);

void EmitTexts(Pack& pack, const SourceDocument& document, const std::string& suffix, const Json& texts) {
  const List<std::string> languages = Languages(pack, document.body.location);
  List<const Json::Member*> accepted;
  for (const Json::Member& text : texts.members()) {
    if (Accept(pack, text, languages)) accepted.Add(&text);
  }
  // Avoids empty tables.
  if (accepted.empty()) return;
  for (const std::string& language : languages) {
    // The two lists run side by side: the value at a position belongs to the key at the same one.
    Json keys;
    Json values;
    for (const Json::Member* text : accepted) {
      keys.Add(text->key);
      values.Add(text->value[language].AsText());
    }
    // With the suffix `_rows`, the document `items/swords` becomes `items_swords_rows` in the
    // folder of each language.
    pack.Emit(LocalizationAsset::kFolder + language + "/" + Replace(document.path, "/", "_") + suffix,
              LocalizationAsset::StaticType(), Json::MakeObject({{"keys", keys}, {"values", values}}));
  }
}

}  // namespace tide
