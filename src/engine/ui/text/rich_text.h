#pragma once

#include "engine/engine.h"

/// UTF-8 text with the tags `<b>`, `<i>` and `<color=...>` (a name, #rrggbb or #rrggbbaa). Anything else in angle
/// brackets is plain text. Lengths and indexes count characters, not bytes.
namespace tide::RichText {

struct Character {
  char32_t code = 0;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
};

/// The visible characters. Without `markup`, tags are characters like any other.
List<Character> Parse(std::string_view text, bool markup = true);
int Length(std::string_view text);
std::string Strip(std::string_view text);
/// The first `count` visible characters with their tags, the open ones closed.
std::string Prefix(std::string_view text, int count);
/// The visible characters from `start` on, without tags.
std::string PlainSuffix(std::string_view text, int start);

}  // namespace tide::RichText
