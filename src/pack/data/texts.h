#pragma once

#include "pack/pack.h"

namespace tide {

/// Emits a table of texts in each language from a map of keys, each with its translations: `{en: ..., es: ...}`.
/// The table is named after `document`, and `suffix`.
void EmitTexts(Pack& pack, const SourceDocument& document, const std::string& suffix, const Json& texts);

}  // namespace tide
