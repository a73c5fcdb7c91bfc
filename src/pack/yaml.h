#pragma once

#include "engine/reflect/json.h"

namespace tide {

/// The documents of a YAML text, each value with its line in `file`. Throws `ContentError`.
List<Json> ParseYaml(const std::string& text, const std::string& file);

}  // namespace tide
