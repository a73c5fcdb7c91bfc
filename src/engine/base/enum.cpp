/*
 * Builds the table of names and values behind a run-time enumeration from the text of its
 * declaration, then looks members up by value or by name. The constructor evaluates the
 * declarations in order, and a term that names an earlier member is resolved through Parse on the
 * half-filled table, so a member can only refer to those before it.
 */
#include "engine/base/enum.h"

#include "engine/base/text.h"

namespace tide {
namespace {

int EvaluateTerm(const EnumInfo& info, const std::string& term) {
  if (const List<std::string> shift = Split(term, "<<"); shift.count() == 2) {
    // Multiplying by 1u makes the shift unsigned, so 1 << 31 reaches the top bit without signed
    // overflow.
    return static_cast<int>(1u * ParseInt(shift[0]) << ParseInt(shift[1]));
  }
  if (term.starts_with("0x")) return static_cast<int>(std::stoll(term, nullptr, 16));
  if (term.starts_with('~')) return ~EvaluateTerm(info, term.substr(1));
  return info.Parse(term, false);
}

}  // namespace

EnumInfo::EnumInfo(const char* name, const char* source, bool isFlags) : name(name), isFlags(isFlags) {
  int64_t next = 0;
  for (const std::string& declaration : Split(Replace(Replace(source, "(", ""), ")", ""), ",")) {
    const List<std::string> sides = Split(declaration, "=");
    if (Trim(sides[0]).empty()) continue;
    if (sides.count() == 2) {
      // An explicit value restarts the count: A, B = 4, C gives 0, 4 and 5.
      next = 0;
      for (const std::string& term : Split(sides[1], "|")) next |= EvaluateTerm(*this, Trim(term));
    }
    members.Add({Trim(sides[0]), static_cast<int>(next++)});
  }
}

const std::string& EnumInfo::NameOf(int value) const {
  static const std::string none;
  const int index = members.FindIndex([value](const Member& member) { return member.value == value; });
  return index < 0 ? none : members[index].name;
}

std::optional<int> EnumInfo::TryParse(std::string_view text, bool ignoreCase) const {
  int value = 0;
  for (const std::string& piece :
       isFlags ? Split(Replace(text, ",", "|"), "|") : List<std::string>{std::string(text)}) {
    const std::string word = Trim(piece);
    int index = members.FindIndex([&](const Member& member) { return member.name == word; });
    // The exact spelling wins over a name that differs only in case.
    if (index < 0 && ignoreCase) {
      index = members.FindIndex([&](const Member& member) { return EqualsIgnoreCase(member.name, word); });
    }
    // A number is taken even when no member has that value.
    const std::optional<int> found = index >= 0 ? members[index].value : TryParseInt(word);
    if (!found) return std::nullopt;
    value |= *found;
  }
  return value;
}

int EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
  if (const std::optional<int> value = TryParse(text, ignoreCase)) return *value;
  throw FormatError(fmt::format("'{}' is no {}; expected one of {}", text, name,
                                Join(members.Select([](const Member& member) { return member.name; }), ", ")));
}

}  // namespace tide
