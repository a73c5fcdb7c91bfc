#include "engine/reflect/json_parse.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

namespace tide {
namespace {

constexpr size_t kMaxDepth = 200;

/// Builds a `Json` from the library parser's events. It reads every text, and says what is wrong with a damaged one.
class TreeBuilder {
 public:
  Json root;

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(int64_t value) { return Put(value); }
  bool number_unsigned(uint64_t value) { return value > INT64_MAX ? Put(static_cast<double>(value)) : Put(value); }
  bool number_float(double value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Json::MakeObject()); }
  bool start_array(size_t) { return Open(Json::MakeArray()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    open_.back()->members().emplace_back(std::move(name), Json());
    return true;
  }
  bool parse_error(size_t, const std::string&, const std::exception& error) {
    throw FormatError(std::string(error.what()).substr(0, 300));
  }

 private:
  /// Makes the value where it belongs: an array's new item, the member whose key came last, or the root.
  template <class Value>
  Json& Place(Value&& value) {
    if (open_.empty()) return root = Json(std::forward<Value>(value));
    if (open_.back()->isArray()) return open_.back()->items().emplace_back(std::forward<Value>(value));
    return open_.back()->members().back().value = Json(std::forward<Value>(value));
  }
  template <class Value>
  bool Put(Value&& value) {
    Place(std::forward<Value>(value));
    return true;
  }
  bool Open(Json container) {
    if (open_.size() >= kMaxDepth) throw FormatError("The JSON is nested too deeply");
    open_.push_back(&Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  std::vector<Json*> open_;
};

/// Reads well-formed text straight into the tree, and gives up at the first thing it does not expect. The values
/// it makes are the library's to the bit: integers that fit stay integers, larger ones become the nearest real, and
/// reals are rounded as the C library rounds them. Whatever it gives up on, the library reads again, so a damaged
/// text fails as it always did.
class QuickReader {
 public:
  explicit QuickReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool Read(Json& root) {
    // A text that starts with a byte order mark is the library's.
    if (at_ != end_ && static_cast<unsigned char>(*at_) == 0xEF) return false;
    SkipSpace();
    if (!Value([&](auto&&... value) -> Json& { return root = Json(std::forward<decltype(value)>(value)...); })) {
      return false;
    }
    SkipSpace();
    return at_ == end_;
  }

 private:
  void SkipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool Word(std::string_view word) {
    if (static_cast<size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  /// `put` makes the value where it belongs and gives it back.
  template <class Put>
  bool Value(Put&& put) {
    if (at_ == end_) return false;
    switch (*at_) {
      case '{': return Object(put(Json::MakeObject()));
      case '[': return Array(put(Json::MakeArray()));
      case '"': {
        std::string text;
        if (!Text(text)) return false;
        put(std::move(text));
        return true;
      }
      case 't':
        if (!Word("true")) return false;
        put(true);
        return true;
      case 'f':
        if (!Word("false")) return false;
        put(false);
        return true;
      case 'n':
        if (!Word("null")) return false;
        put(nullptr);
        return true;
      default: return Number(put);
    }
  }

  bool Enter() { return ++depth_ <= kMaxDepth; }

  bool Array(Json& array) {
    if (!Enter()) return false;
    ++at_;
    SkipSpace();
    if (at_ != end_ && *at_ == ']') {
      ++at_;
      --depth_;
      return true;
    }
    List<Json>& items = array.items();
    while (true) {
      if (!Value(
              [&](auto&&... value) -> Json& { return items.emplace_back(std::forward<decltype(value)>(value)...); })) {
        return false;
      }
      SkipSpace();
      if (at_ == end_) return false;
      if (*at_ == ',') {
        ++at_;
        SkipSpace();
        continue;
      }
      if (*at_ != ']') return false;
      ++at_;
      --depth_;
      return true;
    }
  }

  bool Object(Json& object) {
    if (!Enter()) return false;
    ++at_;
    SkipSpace();
    if (at_ != end_ && *at_ == '}') {
      ++at_;
      --depth_;
      return true;
    }
    std::vector<Json::Member>& members = object.members();
    // Room for a point's or a colour's members at once, where the list would grow three times to hold them.
    members.reserve(4);
    while (true) {
      if (at_ == end_ || *at_ != '"') return false;
      std::string key;
      if (!Text(key)) return false;
      SkipSpace();
      if (at_ == end_ || *at_ != ':') return false;
      ++at_;
      SkipSpace();
      if (!Value([&](auto&&... value) -> Json& {
            return members.emplace_back(std::move(key), Json(std::forward<decltype(value)>(value)...)).value;
          })) {
        return false;
      }
      SkipSpace();
      if (at_ == end_) return false;
      if (*at_ == ',') {
        ++at_;
        SkipSpace();
        continue;
      }
      if (*at_ != '}') return false;
      ++at_;
      --depth_;
      return true;
    }
  }

  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  /// The four hex digits after "\u", or -1.
  int Escaped16() {
    if (end_ - at_ < 4) return -1;
    int code = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigit(at_[i]);
      if (digit < 0) return -1;
      code = code * 16 + digit;
    }
    at_ += 4;
    return code;
  }

  static void AppendUtf8(std::string& text, uint32_t code) {
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      text += static_cast<char>(0xE0 | (code >> 12));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (code >> 18));
      text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  /// Steps over one well-formed character of UTF-8 that takes more than a byte.
  bool Utf8() {
    const auto byte = [&](ptrdiff_t i) { return static_cast<unsigned char>(at_[i]); };
    const auto follows = [&](ptrdiff_t i, unsigned char low, unsigned char high) {
      return at_ + i < end_ && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    int length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead == 0xE0) {
      length = follows(1, 0xA0, 0xBF) ? 3 : 0;
    } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
      length = 3;
    } else if (lead == 0xED) {
      length = follows(1, 0x80, 0x9F) ? 3 : 0;
    } else if (lead == 0xF0) {
      length = follows(1, 0x90, 0xBF) ? 4 : 0;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
      length = 4;
    } else if (lead == 0xF4) {
      length = follows(1, 0x80, 0x8F) ? 4 : 0;
    }
    if (length == 0) return false;
    for (int i = 1; i < length; ++i) {
      if (!follows(i, 0x80, 0xBF)) return false;
    }
    at_ += length;
    return true;
  }

  static bool IsPlain(unsigned char c) { return c != '"' && c != '\\' && c >= 0x20 && c < 0x80; }

  /// Steps over the letters of a text that stand for themselves, eight at a time while there are eight.
  void SkipPlain() {
    constexpr uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
    const auto zeroByte = [](uint64_t word) { return (word - kOnes) & ~word & kHighs; };
    while (end_ - at_ >= 8) {
      uint64_t word;
      std::memcpy(&word, at_, 8);
      const uint64_t special =
          zeroByte(word ^ (kOnes * '"')) | zeroByte(word ^ (kOnes * '\\')) | ((word - kOnes * 0x20) & ~word) | word;
      if (special & kHighs) break;
      at_ += 8;
    }
    while (at_ != end_ && IsPlain(static_cast<unsigned char>(*at_))) ++at_;
  }

  /// Reads a quoted text from its opening quote.
  bool Text(std::string& text) {
    ++at_;
    const char* start = at_;
    // Most texts have neither escapes nor letters beyond ASCII: they are copied at once.
    SkipPlain();
    if (at_ != end_ && *at_ == '"') {
      text = std::string(start, at_);
      ++at_;
      return true;
    }
    text = std::string(start, at_);
    while (at_ != end_) {
      const auto c = static_cast<unsigned char>(*at_);
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        const char* from = at_;
        if (!Utf8()) return false;
        text.append(from, at_);
        continue;
      }
      if (c != '\\') {
        const char* from = at_;
        SkipPlain();
        text.append(from, at_);
        continue;
      }
      if (++at_ == end_) return false;
      const char escaped = *at_++;
      switch (escaped) {
        case '"':
        case '\\':
        case '/': text += escaped; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'u': {
          const int code = Escaped16();
          if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
          if (code >= 0xD800 && code <= 0xDBFF) {
            // A high surrogate must be followed by a low one.
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
            at_ += 2;
            const int low = Escaped16();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            AppendUtf8(
                text, 0x10000 + ((static_cast<uint32_t>(code) - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00));
          } else {
            AppendUtf8(text, static_cast<uint32_t>(code));
          }
          break;
        }
        default: return false;
      }
    }
    return false;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  template <class Put>
  bool Number(Put&& put) {
    const char* start = at_;
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    if (at_ == end_ || !IsDigit(*at_)) return false;
    if (*at_ == '0') {
      ++at_;
    } else {
      while (at_ != end_ && IsDigit(*at_)) ++at_;
    }
    bool integral = true;
    if (at_ != end_ && *at_ == '.') {
      integral = false;
      ++at_;
      if (at_ == end_ || !IsDigit(*at_)) return false;
      while (at_ != end_ && IsDigit(*at_)) ++at_;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      integral = false;
      ++at_;
      if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (at_ == end_ || !IsDigit(*at_)) return false;
      while (at_ != end_ && IsDigit(*at_)) ++at_;
    }
    if (integral) {
      // As the library does: a negative integer is signed and a positive one unsigned, each while it fits.
      if (negative) {
        int64_t value = 0;
        if (const auto [end, error] = std::from_chars(start, at_, value); error == std::errc() && end == at_) {
          put(value);
          return true;
        }
      } else {
        uint64_t value = 0;
        if (const auto [end, error] = std::from_chars(start, at_, value); error == std::errc() && end == at_) {
          if (value > INT64_MAX) {
            put(static_cast<double>(value));
          } else {
            put(static_cast<int64_t>(value));
          }
          return true;
        }
      }
    }
    double value = 0;
    if (const auto [end, error] = std::from_chars(start, at_, value); error != std::errc() || end != at_) {
      // Beyond the range of a double, or below its smallest normal number: the C library's rounding decides.
      const std::string token(start, at_);
      value = std::strtod(token.c_str(), nullptr);
    }
    if (!std::isfinite(value)) return false;
    put(value);
    return true;
  }

  const char* at_;
  const char* const end_;
  size_t depth_ = 0;
};

}  // namespace

Json detail::ParseByLibrary(std::string_view text) {
  TreeBuilder builder;
  nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  return std::move(builder.root);
}

Json Json::Parse(std::string_view text) {
  if (Json quick; QuickReader(text).Read(quick)) return quick;
  return detail::ParseByLibrary(text);
}

}  // namespace tide
