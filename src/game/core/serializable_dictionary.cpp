/*
 * Registers the template asset's one field, its map, for reflection.
 */
#include "game/core/serializable_dictionary.h"

namespace tide {

REFLECT(DictionaryDataAsset) { FIELD(dict); }

}  // namespace tide
