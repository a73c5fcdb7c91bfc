#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/list.h"

/// Declares a scoped enumeration whose names are known at run time: `ENUM(Side, Left, Right = 4);`
/// A value is an integer, `1 << n`, an earlier member, or several of these joined by `|`.
#define ENUM(Name, ...) TIDE_DECLARE_ENUM(, false, Name, #__VA_ARGS__, __VA_ARGS__)
/// The same for a set of bit flags, which also gets `|`, `&`, `^`, `~` and `HasFlag`.
#define FLAGS(Name, ...) TIDE_DECLARE_ENUM(, true, Name, #__VA_ARGS__, __VA_ARGS__)
/// The two above, for use inside a class.
#define MEMBER_ENUM(Name, ...) TIDE_DECLARE_ENUM(friend, false, Name, #__VA_ARGS__, __VA_ARGS__)
#define MEMBER_FLAGS(Name, ...) TIDE_DECLARE_ENUM(friend, true, Name, #__VA_ARGS__, __VA_ARGS__)

#define TIDE_DECLARE_ENUM(specifier, isFlags, Name, text, ...)                                                  \
  enum class Name : int { __VA_ARGS__ };                                                                        \
  [[maybe_unused]] specifier constexpr ::tide::EnumSource<isFlags> SourceOfEnum(Name) { return {#Name, text}; } \
  static_assert(true)

namespace tide {

template <bool IsFlags>
struct EnumSource {
  static constexpr bool isFlags = IsFlags;
  const char* name;
  const char* members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { SourceOfEnum(value); };
template <class E>
concept FlagsEnum = NamedEnum<E> && decltype(SourceOfEnum(E{}))::isFlags;

/// The names and values of one enumeration, in the order of their declaration.
class EnumInfo {
 public:
  struct Member {
    std::string name;
    int value;
  };

  EnumInfo(const char* name, const char* members, bool isFlags);

  /// Empty for a value that is no member.
  const std::string& NameOf(int value) const;
  /// A member's name or a number; for flags also several, joined by "|" or ",".
  std::optional<int> TryParse(std::string_view text, bool ignoreCase) const;
  int Parse(std::string_view text, bool ignoreCase) const;

  std::string name;
  bool isFlags;
  List<Member> members;
};

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
  static const EnumInfo info(SourceOfEnum(E{}).name, SourceOfEnum(E{}).members, FlagsEnum<E>);
  return info;
}

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
const std::string& GetName(E value) {
  return EnumInfoOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
bool IsDefinedEnum(E value) {
  return !GetName(value).empty();
}

/// Throws `FormatError` for a name that is no member.
template <NamedEnum E>
E ParseTo(std::string_view text, bool ignoreCase = false) {
  return static_cast<E>(EnumInfoOf<E>().Parse(text, ignoreCase));
}

template <NamedEnum E>
std::optional<E> TryParseTo(std::string_view text, bool ignoreCase = false) {
  if (const std::optional<int> value = EnumInfoOf<E>().TryParse(text, ignoreCase)) return static_cast<E>(*value);
  return std::nullopt;
}

template <NamedEnum E>
List<E> EnumValues() {
  return EnumInfoOf<E>().members.Select([](const EnumInfo::Member& member) { return static_cast<E>(member.value); });
}

template <FlagsEnum E>
constexpr E operator|(E a, E b) {
  return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}
template <FlagsEnum E>
constexpr E operator&(E a, E b) {
  return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}
template <FlagsEnum E>
constexpr E operator^(E a, E b) {
  return static_cast<E>(static_cast<int>(a) ^ static_cast<int>(b));
}
template <FlagsEnum E>
constexpr E operator~(E a) {
  return static_cast<E>(~static_cast<int>(a));
}
template <FlagsEnum E>
constexpr E& operator|=(E& a, E b) {
  return a = a | b;
}
template <FlagsEnum E>
constexpr E& operator&=(E& a, E b) {
  return a = a & b;
}

/// Whether all bits of `flag` are set in `value`.
template <FlagsEnum E>
constexpr bool HasFlag(E value, E flag) {
  return (value & flag) == flag;
}
template <FlagsEnum E>
constexpr bool HasAnyFlag(E value, E flags) {
  return static_cast<int>(value & flags) != 0;
}

}  // namespace tide
