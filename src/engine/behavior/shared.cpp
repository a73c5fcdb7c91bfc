/*
 * Tells a variable's name from a constant in content.
 */
#include "engine/behavior/shared.h"

namespace tide {

bool SharedBase::ReadVariableName(const Json& json) {
  const std::string text = json.isText() ? json.AsText() : "";
  // "<Target>" gives "Target"; "<>" has no name and counts as a constant.
  const bool isVariable = text.size() > 2 && text.front() == '<' && text.back() == '>';
  variableName_ = isVariable ? text.substr(1, text.size() - 2) : "";
  return isVariable;
}

}  // namespace tide
