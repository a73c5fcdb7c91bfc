/*
 * Checks a table row's id and references, and sorts out which of its parameters are numbers. The
 * checks end in Reject, which throws, so the first bad value stops the validation of that row.
 * parameterDict instead skips what it can't use and raises no error for it.
 */
#include "game/data/tables/static_game_config.h"

namespace tide {

REFLECT(RowParams) {}

REFLECT(StaticGameConfig) {
  FIELD(id);
  FIELD(parameters);
}

const Map<std::string, float>& StaticGameConfig::parameterDict() const {
  if (parameterDict_) return *parameterDict_;
  // The empty map is stored before the test for parameters, so a row without them is also worked
  // out only once. Changes to `parameters` after the first call are not picked up.
  Map<std::string, float>& numbers = parameterDict_.emplace();
  if (!parameters) return numbers;
  for (const auto& [key, value] : parameters->ToDictionary()) {
    if (value.isNumber()) numbers[key] = value.AsFloat();
  }
  return numbers;
}

void StaticGameConfig::Validate() const {
  if (id.empty()) Reject("");
}

bool StaticGameConfig::IsIdValid(const std::string& value, const List<std::string>& knownIds) {
  return value.empty() || knownIds.Contains(value);
}

void StaticGameConfig::ValidateId(const std::string& value, const List<std::string>& knownIds) const {
  if (!IsIdValid(value, knownIds)) Reject(" value: " + value);
}

void StaticGameConfig::ValidateIdArray(const List<std::string>& values, const List<std::string>& knownIds) const {
  for (const std::string& value : values) ValidateId(value, knownIds);
}

void StaticGameConfig::ValidateResourcePath(const std::string& path) const {
  if (!path.empty() && !Assets::Exists(path)) Reject(" path:" + path);
}

// The detail brings its own leading space. Class Foo, id "a" and detail " value: b" give "config:
// Foo id: a value: b invalid".
void StaticGameConfig::Reject(const std::string& detail) const {
  throw GameConfigInvalidException(fmt::format("config: {} id: {}{} invalid", className(), id, detail));
}

}  // namespace tide
