/*
 * Registers the basic asset classes for reflection, and refuses bytes for a class without its own
 * LoadBytes.
 */
#include "engine/assets/asset.h"

namespace tide {

REFLECT(Asset) { FIELD(name).NotSaved(); }
REFLECT(TextAsset) { FIELD(text); }
REFLECT(Template) {}
REFLECT(SceneAsset) {}

void Asset::LoadBytes(std::string_view) { throw FormatError(className() + " is not read from bytes"); }

}  // namespace tide
