/*
 * Splits marked-up UTF-8 into tokens and derives styled characters, lengths and cuts from them.
 * Tokenize tries a tag first and otherwise takes one character, so a malformed tag comes out as
 * plain text. Parse and Prefix run the tags through Track to know which are open, while Length and
 * PlainSuffix skip them. Tokens are views into the text and must not outlive it.
 */
#include "engine/ui/text/rich_text.h"

namespace tide::RichText {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// A tag, or one character.
struct Token {
  // The bytes that the token covers. Never empty, since Tokenize moves on by its size.
  std::string_view source;
  char32_t code = 0;
  /// "b", "i" or "color"; empty for a character.
  std::string_view tag;
  bool closes = false;
  Color color;
};

// The text must not be empty. Broken UTF-8 yields a replacement character and still uses up at
// least one byte.
Token ReadCharacter(std::string_view text) {
  const auto lead = static_cast<uint8_t>(text[0]);
  if (lead < 0x80) return {text.substr(0, 1), lead};
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // Catches a stray continuation byte and a sequence that runs past the end.
  if (lead < 0xC0 || length > text.size()) return {text.substr(0, 1), kReplacement};
  // Keeps the payload bits of the lead byte. For C3 A9 the length is 2, C3 leaves 3, and 3 << 6 |
  // 0x29 is 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[i]);
    // Stops before the byte that does not fit, so that it can start the next character.
    if ((next & 0xC0) != 0x80) return {text.substr(0, i), kReplacement};
    code = code << 6 | (next & 0x3F);
  }
  return {text.substr(0, length), code};
}

std::optional<Color> ParseColor(std::string_view text) {
  if (text.starts_with('#')) return Color::FromHex(text);
  const std::string name = ToLower(text);
  // The palette comes before the plain names and can redefine them.
  if (const std::optional<Color> color = Assets::FindPaletteColor(name)) return color;
  static const Map<std::string, Color> plain{{"red", Color::red},
                                             {"green", Color::green},
                                             {"blue", Color::blue},
                                             {"yellow", Color::yellow},
                                             {"grey", Color::gray}};
  return plain.Contains(name) ? std::optional(plain.At(name)) : std::nullopt;
}

std::optional<Token> ReadTag(std::string_view text) {
  const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
  if (end == text.npos) return std::nullopt;
  Token token{text.substr(0, end + 1)};
  // There is a second byte, because a closing bracket was found after the opening one.
  token.closes = text[1] == '/';
  token.tag = text.substr(1 + token.closes, end - 1 - token.closes);
  // A closing color tag carries no value; an opening one without a value is plain text.
  if (token.tag == "b" || token.tag == "i" || (token.closes && token.tag == "color")) return token;
  if (token.closes || !token.tag.starts_with("color=")) return std::nullopt;
  const std::optional<Color> color = ParseColor(token.tag.substr(6));
  if (!color) return std::nullopt;
  // Cut down to the bare name, so that the closing tag matches it and Prefix can write it out.
  token.tag = "color";
  token.color = *color;
  return token;
}

List<Token> Tokenize(std::string_view text, bool markup = true) {
  List<Token> tokens;
  while (!text.empty()) {
    const std::optional<Token> tag = markup ? ReadTag(text) : std::nullopt;
    tokens.Add(tag ? *tag : ReadCharacter(text));
    text.remove_prefix(tokens.back().source.size());
  }
  return tokens;
}

/// Keeps the list of open tags, the innermost first.
void Track(List<Token>& open, const Token& tag) {
  if (!tag.closes) return open.Insert(0, tag);
  // Closes the innermost tag of that name, even across others: b, i, closing b leaves i open. A
  // closing tag without a partner is ignored.
  const int index = open.FindIndex([&](const Token& each) { return each.tag == tag.tag; });
  if (index >= 0) open.RemoveAt(index);
}

}  // namespace

List<Character> Parse(std::string_view text, bool markup) {
  List<Character> characters;
  List<Token> open;
  for (const Token& token : Tokenize(text, markup)) {
    if (!token.tag.empty()) {
      Track(open, token);
      continue;
    }
    Character character{token.code};
    for (const Token& tag : open) {
      character.bold |= tag.tag == "b";
      character.italic |= tag.tag == "i";
      // The innermost tag comes first, so the first color found wins.
      if (tag.tag == "color" && !character.color) character.color = tag.color;
    }
    characters.Add(character);
  }
  return characters;
}

int Length(std::string_view text) {
  return Tokenize(text).CountIf([](const Token& token) { return token.tag.empty(); });
}

std::string Strip(std::string_view text) { return PlainSuffix(text, 0); }

std::string Prefix(std::string_view text, int count) {
  std::string prefix;
  List<Token> open;
  for (const Token& token : Tokenize(text)) {
    // Checked before the token is added, so tags after the last wanted character are left out. A
    // count of 0 gives an empty string.
    if (count <= 0) break;
    prefix += token.source;
    if (token.tag.empty()) {
      --count;
    } else {
      Track(open, token);
    }
  }
  // Innermost first, so the added closing tags nest properly.
  for (const Token& tag : open) prefix += fmt::format("</{}>", tag.tag);
  return prefix;
}

std::string PlainSuffix(std::string_view text, int start) {
  std::string suffix;
  for (const Token& token : Tokenize(text)) {
    // Tags do not reach the countdown. For "abc" from 1, a sees 1 and is dropped, b sees 0 and c
    // sees -1, which leaves "bc".
    if (token.tag.empty() && start-- <= 0) suffix += token.source;
  }
  return suffix;
}

}  // namespace tide::RichText
