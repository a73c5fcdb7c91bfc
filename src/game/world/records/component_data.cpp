/*
 * Reflects the id, the one field that component records share.
 */
#include "game/world/records/component_data.h"

namespace tide {

REFLECT(IComponentData) { FIELD(id); }

}  // namespace tide
