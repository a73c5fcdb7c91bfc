#include <regex>

#include "engine/base/files.h"
#include "engine/ui/text/font.h"
#include "pack/pack.h"

namespace tide {
namespace {

/// `kind: font`: a font file of an installed package.
struct FontDescription {
  REFLECTED_STRUCT(FontDescription)

  std::string file;
  std::string fallback;
  /// For an icon font: the style sheet that names its icons, as in `.prefix-name:before { content: "\F4E5"`.
  std::string names;
};

REFLECT(FontDescription) {
  FIELD(file);
  FIELD(fallback).RefersTo("asset");
  FIELD(names);
}

Map<std::string, int> ReadIconNames(const std::string& styleSheet) {
  const std::regex rule(R"(\.\w+-([\w-]+):before \{\s*content: "\\(\w+))");
  Map<std::string, int> names;
  for (std::sregex_iterator match(styleSheet.begin(), styleSheet.end(), rule), end; match != end; ++match) {
    names[match->str(1)] = std::stoi(match->str(2), nullptr, 16);
  }
  return names;
}

void BakeFont(Pack& pack, const SourceDocument& document) {
  const auto font = pack.Read<FontDescription>(document.body);
  const Map<std::string, int> names = ReadIconNames(font.names.empty() ? "" : Files::Read(font.names));
  pack.EmitBytes(document.path, Font::StaticType(), Font::Pack(Files::Read(font.file), font.fallback, names));
}

PACK_KIND("font", BakeFont);

}  // namespace
}  // namespace tide
