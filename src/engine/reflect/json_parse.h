#pragma once

#include <string_view>

#include "engine/reflect/json.h"

namespace tide::detail {

/// What the JSON library reads from the text, the same tree as `Json::Parse` gives, and the same error for damaged
/// text: `Json::Parse` hands it every text it does not read itself.
Json ParseByLibrary(std::string_view text);

}  // namespace tide::detail
